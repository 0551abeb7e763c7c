/*
 * Passes the title "Roller Support" to the shared position dialog.
 */
#include "app/rollersupportdialog.h"

namespace stavon {

RollerSupportDialog::RollerSupportDialog(QWidget* parent) : SupportPositionDialog("Roller Support", parent) {}

}  // namespace stavon
