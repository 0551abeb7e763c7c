/*
 * Asks for a hinge position and checks it against m_beamLength, which the caller must set before
 * the dialog runs.
 */
#include "app/hingedialog.h"

#include "app/dataexchange.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_HINGE_POSITION = 1003;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Hinge position:", 12, 18, 56, 8},
    {Kind::Edit, IDC_HINGE_POSITION, "", 69, 16, 62, 12},
    {Kind::Button, 1, "OK", 28, 53, 48, 14},
    {Kind::Button, 2, "Cancel", 84, 53, 48, 14},
    {Kind::Static, -1, "[m]", 135, 18, 12, 8},
};

constexpr DialogTemplate kTemplate{"Hinge", 12, 29, 163, 76, kControls};

}  // namespace

HingeDialog::HingeDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

void HingeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_HINGE_POSITION, m_hingePosition);
    // Runs after the field is read, so it tests the new value. On a 10 m beam 5 passes, while 0
    // and 10 are refused; "nan" is refused too, since its comparisons are false.
    DDV_Check(pDX, IDC_HINGE_POSITION,
              m_hingePosition >= kLageToleranz && m_beamLength - m_hingePosition >= kLageToleranz,
              QStringLiteral("A hinge must stand inside the beam, between 0 and %1 m, not at an end.")
                  .arg(FormatDialogDouble(m_beamLength)));
}

}  // namespace stavon
