#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Point Load: position and value of a single force.
class PointLoadDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit PointLoadDialog(QWidget* parent = nullptr);

    double m_loadPosition = 0.0;  // m from the left end
    double m_loadValue = 0.0;     // kN, positive downward

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
