#pragma once

#include "app/cdialog.h"

namespace stavon {

// New Beam: the length of the beam to create.
class CreateBeamDialog : public CDialog {
    Q_OBJECT

public:
    explicit CreateBeamDialog(QWidget* parent = nullptr);

    double m_beamLength = 0.0;  // m

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
