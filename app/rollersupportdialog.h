#pragma once

#include "app/supportpositiondialog.h"

namespace stavon {

// Roller Support: its position on the beam.
class RollerSupportDialog : public SupportPositionDialog {
    Q_OBJECT

public:
    explicit RollerSupportDialog(QWidget* parent = nullptr);
};

}  // namespace stavon
