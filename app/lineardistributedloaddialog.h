#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Linear Distributed Load: start, intensity and length of a load of constant intensity.
class LinearDistributedLoadDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit LinearDistributedLoadDialog(QWidget* parent = nullptr);

    double m_loadPosition = 0.0;  // m from the left end to the start of the load
    double m_loadValue = 0.0;     // kN/m, positive downward
    double m_loadLength = 0.0;    // m

protected:
    // Reads position, value, length in this order (the screen shows position, length, value).
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
