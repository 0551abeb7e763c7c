#pragma once

#include "app/cdialog.h"

namespace stavon {

// Point Moment: position and value of a couple. The position must lie on the beam and the
// value must be finite; a value outside is refused in the dialog.
class PointMomentDialog : public CDialog {
    Q_OBJECT

public:
    explicit PointMomentDialog(QWidget* parent = nullptr);

    double m_beamLength = 10.0;      // m, for the range check
    double m_momentPosition = 0.0;   // m from the left end
    double m_momentValue = 0.0;      // kNm; positive: the bending moment jumps up by it, left to right

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
