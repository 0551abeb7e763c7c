#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Spring Support: position, stiffness against displacement and against rotation. The
// position must lie on the beam; each stiffness must be finite and 0 or more, and not both
// 0. A value outside is refused in the dialog.
class SpringSupportDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit SpringSupportDialog(QWidget* parent = nullptr);

    double m_supportPosition = 0.0;        // m from the left end
    double m_stiffness = 0.0;              // kN/m
    double m_rotationalStiffness = 0.0;    // kNm/rad

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
