/*
 * Asks for one beam length, either for a new beam or for an existing one. CDialog builds the
 * controls and drives the exchange; this class adds the field, its range check and an optional
 * check by the caller.
 */
#include "app/createbeamdialog.h"

#include <cmath>

#include <QLineEdit>

#include "app/dataexchange.h"
#include "app/messagebox.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_BEAM_LENGTH = 1000;

// Ids 1 and 2 are the ones CDialog wires to accept and reject. The edit field is the only tab
// stop, so it gets the focus on opening.
constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Beam length:", 9, 18, 43, 8},
    {Kind::Edit, IDC_BEAM_LENGTH, "", 57, 16, 64, 12},
    {Kind::Button, 1, "OK", 24, 46, 48, 14},
    {Kind::Button, 2, "Cancel", 80, 46, 48, 14},
    {Kind::Static, -1, "[m]", 125, 18, 14, 8},
};

constexpr DialogTemplate kNewBeamTemplate{"New Beam...", 12, 29, 152, 68, kControls};
// Centred on the main window, over the beam it changes.
constexpr DialogTemplate kLengthTemplate{"Beam Length", 0, 0, 152, 68, kControls};

}  // namespace

// Both templates share controls and size, so the purpose shows only in the title.
CreateBeamDialog::CreateBeamDialog(QWidget* parent, Purpose purpose)
    : CDialog(purpose == Purpose::NewBeam ? kNewBeamTemplate : kLengthTemplate, parent)
{
}

void CreateBeamDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BEAM_LENGTH, m_beamLength, Quantity::Length);
    // Must follow DDX_Text, so that the test sees the value just read. Infinity is greater than 0,
    // hence the separate isfinite.
    DDV_Check(pDX, IDC_BEAM_LENGTH, std::isfinite(m_beamLength) && m_beamLength > 0.0,
              QStringLiteral("The beam length must be a positive number."));
}

bool CreateBeamDialog::CheckAccepted()
{
    // Without a check set by the caller, each positive finite length is accepted; otherwise an
    // empty reason means yes.
    if (!m_check) return true;
    const QString reason = m_check(m_beamLength);
    if (reason.isEmpty()) return true;
    ErrorMessageBox(this, reason);
    // The refused text is selected so that typing replaces it.
    if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(IDC_BEAM_LENGTH))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    return false;
}

}  // namespace stavon
