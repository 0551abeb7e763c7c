/*
 * Adds two things to the dialogs of the beam objects: an optional load case row and the check made
 * on acceptance. AddCaseBox measures the finished layout and fits the row in where the buttons
 * were, so the fields and buttons must exist before it is called. CheckAccepted passes the values
 * of the derived dialog to the stored check and, on a refusal, leads the user back to the field.
 */
#include "app/objectdialog.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/messagebox.h"

namespace stavon {

void ObjectDialog::AddCaseBox(const std::vector<QString>& names, int index)
{
    // A second call would move the buttons down again, so it does nothing.
    if (m_caseBox != nullptr) return;
    QWidget* ok = GetDlgItem(1);
    QWidget* cancel = GetDlgItem(2);
    if (ok == nullptr || cancel == nullptr) return;
    // The box's row takes the place of the buttons, which move down by a row.
    const QRect row = MapDialogRect(0, 0, 0, 22);
    const int top = std::min(ok->y(), cancel->y());
    int fieldsLeft = width();
    int labelsLeft = width();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit*>(child) != nullptr) fieldsLeft = std::min(fieldsLeft, child->x());
        if (qobject_cast<QLabel*>(child) != nullptr && child->y() < top) labelsLeft = std::min(labelsLeft, child->x());
    }
    // Still at the dialog's width means that no line edit was found, so a fixed column is used.
    if (fieldsLeft >= width()) fieldsLeft = MapDialogRect(64, 0, 0, 0).x();
    if (labelsLeft >= fieldsLeft) labelsLeft = MapDialogRect(16, 0, 0, 0).x();
    for (QWidget* button : {ok, cancel}) button->move(button->x(), button->y() + row.height());
    setFixedSize(width(), height() + row.height());

    auto* label = new QLabel(QStringLiteral("Load case:"), this);
    const QRect box = MapDialogRect(0, 0, 0, 13);
    const int right = width() - MapDialogRect(8, 0, 0, 0).x();
    m_caseBox = new QComboBox(this);
    m_caseBox->setObjectName(QStringLiteral("loadCase"));
    for (const QString& name : names) m_caseBox->addItem(name);
    // With three names an index of 7 becomes 2. Without names the inner max keeps the upper bound
    // at 0, and the box stays without a choice.
    m_caseBox->setCurrentIndex(std::clamp(index, 0, std::max(0, static_cast<int>(names.size()) - 1)));
    m_caseBox->setGeometry(fieldsLeft, top, std::max(right - fieldsLeft, box.height() * 4), box.height());
    label->setGeometry(labelsLeft, top + (box.height() - label->sizeHint().height()) / 2, fieldsLeft - labelsLeft - 2,
                       label->sizeHint().height());
    label->setBuddy(m_caseBox);
    // The fields' tab chain ends at the box.
    QWidget* last = nullptr;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != m_caseBox && (child->focusPolicy() & Qt::TabFocus)) last = child;
    }
    if (last != nullptr) setTabOrder(last, m_caseBox);
}

int ObjectDialog::ChosenCase() const
{
    return m_caseBox != nullptr ? m_caseBox->currentIndex() : -1;
}

bool ObjectDialog::CheckAccepted()
{
    // Without a check every input is accepted, and so is a refusal with an empty message.
    if (!m_check) return true;
    const std::vector<double> values = Values();
    const DialogRefusal refusal = m_check(values);
    if (refusal.message.isEmpty()) return true;
    ErrorMessageBox(this, refusal.message);
    // If the control is not a line edit the cast gives null, and the message alone is shown.
    if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(FieldControl(refusal.field)))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    return false;
}

}  // namespace stavon
