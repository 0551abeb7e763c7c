#pragma once

#include "app/cdialog.h"

namespace stavon {

// Spring Support: position, stiffness against displacement and against rotation. The
// position must lie on the beam; each stiffness must be finite and 0 or more, and not both
// 0. A value outside is refused in the dialog.
class SpringSupportDialog : public CDialog {
    Q_OBJECT

public:
    explicit SpringSupportDialog(QWidget* parent = nullptr);

    double m_beamLength = 10.0;            // m, for the range check
    double m_supportPosition = 0.0;        // m from the left end
    double m_stiffness = 0.0;              // kN/m
    double m_rotationalStiffness = 0.0;    // kNm/rad

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
