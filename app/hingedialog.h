#pragma once

#include "app/objectdialog.h"

namespace stavon {

// Hinge: the position of an internal hinge. Where it may stand is the document's answer,
// asked through the dialog's check: a refused position keeps the dialog open.
class HingeDialog : public ObjectDialog {
    Q_OBJECT

public:
    std::vector<double> Values() const override;
    void SetValues(std::span<const double> values, double beamLength) override;
    int FieldControl(int field) const override;
    explicit HingeDialog(QWidget* parent = nullptr);

    double m_hingePosition = 0.0;   // m from the left end

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
