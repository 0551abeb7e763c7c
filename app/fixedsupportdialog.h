#pragma once

#include "app/cdialog.h"

namespace stavon {

// Fixed Support: at the left or the right end of the beam. No number fields.
class FixedSupportDialog : public CDialog {
    Q_OBJECT

public:
    explicit FixedSupportDialog(QWidget* parent = nullptr);

    int m_leftEnd = 1;  // 1: left end, 0: right end

protected:
    bool OnInitDialog() override;
};

}  // namespace stavon
