#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Fixed Support: at the left or the right end of the beam. No number fields.
class FixedSupportDialog : public ObjectDialog {
    Q_OBJECT

public:
    explicit FixedSupportDialog(QWidget* parent = nullptr);

    // The position: 0 (left end) or the beam's length (right end); the left end is shown
    // for exactly 0.0, the right end otherwise.
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int) const override { return 0; }

    int m_leftEnd = 1;  // 1: left end, 0: right end
    double m_beamLength = 10.0;  // m

protected:
    bool OnInitDialog() override;
};

}  // namespace stavon
