#pragma once

#include "app/cdialog.h"

namespace stavon {

// Hinge: the position of an internal hinge, which must stand inside the beam and 1e-6 m or
// more from both ends; a position outside is refused in the dialog.
class HingeDialog : public CDialog {
    Q_OBJECT

public:
    explicit HingeDialog(QWidget* parent = nullptr);

    double m_beamLength = 10.0;     // m, for the range check
    double m_hingePosition = 0.0;   // m from the left end

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
