#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Varying Distributed Load: start, length and the values at both ends of a load that rises
// or falls linearly. The load must lie on the beam (length 0 or more) and its values must be
// finite; a value outside is refused in the dialog.
class VaryingDistributedLoadDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit VaryingDistributedLoadDialog(QWidget* parent = nullptr);

    double m_loadPosition = 0.0;   // m from the left end to the start of the load
    double m_loadLength = 0.0;     // m
    double m_startValue = 0.0;     // kN/m at the start, positive downward
    double m_endValue = 0.0;       // kN/m at the end

protected:
    // Reads the fields in screen order: position, length, start value, end value.
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
