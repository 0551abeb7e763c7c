#pragma once

#include <functional>

#include <QString>

#include "app/cdialog.h"

namespace stavon {

// The beam's length: New Beam asks it for the beam to create, Beam Length for a beam that
// exists. OK refuses a length that is not a positive number, and then whatever the check
// says (the reason in words, empty when the length may be taken), with the field selected
// and what was typed kept.
class CreateBeamDialog : public CDialog {
    Q_OBJECT

public:
    enum class Purpose { NewBeam, ChangeLength };
    explicit CreateBeamDialog(QWidget* parent = nullptr, Purpose purpose = Purpose::NewBeam);

    void SetCheck(std::function<QString(double)> check) { m_check = std::move(check); }

    double m_beamLength = 0.0;  // m

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool CheckAccepted() override;

private:
    std::function<QString(double)> m_check;
};

}  // namespace stavon
