#pragma once

#include "app/cdialog.h"

namespace stavon {

// The position of a hinged or a roller support; both dialogs share controls and exchange.
class SupportPositionDialog : public CDialog {
    Q_OBJECT

public:
    double m_supportPosition = 0.0;  // m from the left end

protected:
    SupportPositionDialog(const char* title, QWidget* parent);
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
