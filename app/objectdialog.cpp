#include "app/objectdialog.h"

#include <QLineEdit>

#include "app/messagebox.h"

namespace stavon {

bool ObjectDialog::CheckAccepted()
{
    if (!m_check) return true;
    const std::vector<double> values = Values();
    const DialogRefusal refusal = m_check(values);
    if (refusal.message.isEmpty()) return true;
    ErrorMessageBox(this, refusal.message);
    if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(FieldControl(refusal.field)))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    return false;
}

}  // namespace stavon
