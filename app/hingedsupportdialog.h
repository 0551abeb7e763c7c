#pragma once

#include "app/supportpositiondialog.h"

namespace stavon {

// Hinged Support: its position on the beam.
class HingedSupportDialog : public SupportPositionDialog {
    Q_OBJECT

public:
    explicit HingedSupportDialog(QWidget* parent = nullptr);
};

}  // namespace stavon
