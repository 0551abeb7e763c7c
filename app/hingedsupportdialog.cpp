/*
 * Supplies only the caption; the rest comes from SupportPositionDialog.
 */
#include "app/hingedsupportdialog.h"

namespace stavon {

HingedSupportDialog::HingedSupportDialog(QWidget* parent) : SupportPositionDialog("Hinged Support", parent) {}

}  // namespace stavon
