#pragma once

#include "app/objectdialog.h"

namespace stavon {

// The position of a hinged or a roller support; both dialogs share controls and exchange.
class SupportPositionDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    double m_supportPosition = 0.0;  // m from the left end

protected:
    SupportPositionDialog(const char* title, QWidget* parent);
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
