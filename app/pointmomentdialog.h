#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Point Moment: position and value of a couple. The position must lie on the beam and the
// value must be finite; a value outside is refused in the dialog.
class PointMomentDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit PointMomentDialog(QWidget* parent = nullptr);

    double m_momentPosition = 0.0;   // m from the left end
    double m_momentValue = 0.0;      // kNm; positive: the bending moment jumps up by it, left to right

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
