#pragma once

#include "app/cdialog.h"

namespace stavon {

// Linear Distributed Load: start, intensity and length of a load of constant intensity.
class LinearDistributedLoadDialog : public CDialog {
    Q_OBJECT

public:
    explicit LinearDistributedLoadDialog(QWidget* parent = nullptr);

    double m_loadPosition = 0.0;  // m from the left end to the start of the load
    double m_loadValue = 0.0;     // kN/m, positive downward
    double m_loadLength = 0.0;    // m

protected:
    // Reads position, value, length in this order (the screen shows position, length, value).
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
