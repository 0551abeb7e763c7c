#pragma once

#include <Qt>

namespace stavon {

// The window flags of the program's dialogs: a title with a close button, and neither
// minimise nor maximise (a dialog is answered, not kept aside).
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace stavon
