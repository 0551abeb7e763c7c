/*
 * Lets the user edit the two deflection limits and keeps them in the settings on OK. The fields
 * widget loads, checks and saves the values; the dialog adds the explanation and the buttons and
 * decides when to save. Cancel goes to reject and writes nothing.
 */
#include "app/deflectionlimitsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/deflectionlimitsfields.h"
#include "app/messagebox.h"

namespace stavon {

DeflectionLimitsDialog::DeflectionLimitsDialog(QWidget* parent) : QDialog(parent), m_fields(new DeflectionLimitsFields(this))
{
    setWindowTitle(QStringLiteral("Deflection Limits"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("A span meets its limit while L/δ is at least the number given; δ is measured from "
                                           "the chord between its supports, for an overhang from its support."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(m_fields);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DeflectionLimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DeflectionLimitsDialog::reject);
    layout->addWidget(buttons);
    m_fields->SpanField()->setFocus();
    m_fields->SpanField()->selectAll();
}

void DeflectionLimitsDialog::accept()
{
    // The check must come before Save, which writes whatever the fields read as, NaN included.
    // Returning without QDialog::accept keeps the dialog open with the typed text.
    const QString problem = m_fields->Problem();
    if (!problem.isEmpty()) {
        AfxMessageBox(this, problem);
        m_fields->SelectProblemField();
        return;
    }
    m_fields->Save();
    QDialog::accept();
}

bool AskDeflectionLimits(QWidget* parent)
{
    // The limits themselves are not returned: after true, the caller gets them from
    // LoadDeflectionLimits.
    DeflectionLimitsDialog dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace stavon
