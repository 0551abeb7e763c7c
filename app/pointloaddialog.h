#pragma once

#include "app/cdialog.h"

namespace stavon {

// Point Load: position and value of a single force.
class PointLoadDialog : public CDialog {
    Q_OBJECT

public:
    explicit PointLoadDialog(QWidget* parent = nullptr);

    double m_loadPosition = 0.0;  // m from the left end
    double m_loadValue = 0.0;     // kN, positive downward

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
