/*
 * Lays out three number fields and moves their values between the controls and the members.
 * DoDataExchange follows each DDX_Text with a check of the value it has just exchanged, then
 * checks the two stiffnesses together. m_beamLength has to be set beforehand, as the position is
 * checked against it.
 */
#include "app/springsupportdialog.h"

#include <cmath>

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

// These IDs tie the edit fields in kControls to the exchange and check calls, so both must use the
// same constant.
constexpr int IDC_SUPPORT_POSITION = 1003;
constexpr int IDC_STIFFNESS = 1011;
constexpr int IDC_ROTATIONAL_STIFFNESS = 1012;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Support position:", 12, 12, 62, 8},
    {Kind::Edit, IDC_SUPPORT_POSITION, "", 80, 10, 62, 12},
    {Kind::Static, -1, "[m]", 146, 12, 36, 8},
    {Kind::Static, -1, "Stiffness:", 12, 30, 62, 8},
    {Kind::Edit, IDC_STIFFNESS, "", 80, 28, 62, 12},
    {Kind::Static, -1, "[KN/m]", 146, 30, 36, 8},
    {Kind::Static, -1, "Rotational stiffness:", 12, 48, 66, 8},
    {Kind::Edit, IDC_ROTATIONAL_STIFFNESS, "", 80, 46, 62, 12},
    {Kind::Static, -1, "[KNm/rad]", 146, 48, 38, 8},
    {Kind::Button, 1, "OK", 42, 72, 48, 14},
    {Kind::Button, 2, "Cancel", 98, 72, 48, 14},
};

constexpr DialogTemplate kTemplate{"Spring Support", 12, 29, 190, 96, kControls};

// Zero passes here because one of the two stiffnesses may be 0.
bool UsableStiffness(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

}  // namespace

SpringSupportDialog::SpringSupportDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

void SpringSupportDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SUPPORT_POSITION, m_supportPosition);
    // Both ends of the beam are allowed; NaN fails the comparison and is refused.
    DDV_Check(pDX, IDC_SUPPORT_POSITION, m_supportPosition >= 0.0 && m_supportPosition <= m_beamLength,
              QStringLiteral("The support must stand on the beam, between 0 and %1 m.")
                  .arg(FormatDialogDouble(m_beamLength)));
    DDX_Text(pDX, IDC_STIFFNESS, m_stiffness);
    DDV_Check(pDX, IDC_STIFFNESS, UsableStiffness(m_stiffness),
              QStringLiteral("The stiffness must be a finite number, 0 or more."));
    DDX_Text(pDX, IDC_ROTATIONAL_STIFFNESS, m_rotationalStiffness);
    DDV_Check(pDX, IDC_ROTATIONAL_STIFFNESS, UsableStiffness(m_rotationalStiffness),
              QStringLiteral("The rotational stiffness must be a finite number, 0 or more."));
    // Needs both stiffnesses, so it comes last: 0 and 0 pass their single checks and are refused
    // here.
    DDV_Check(pDX, IDC_STIFFNESS, m_stiffness > 0.0 || m_rotationalStiffness > 0.0,
              QStringLiteral("A spring support needs a stiffness or a rotational stiffness above 0."));
}

}  // namespace stavon
