/*
 * Lays out the dialog for a couple as a constant table, ties its two edit fields to members, and
 * checks both values. The caller sets m_beamLength beforehand, since the position is measured
 * against it.
 */
#include "app/pointmomentdialog.h"

#include <cmath>

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_MOMENT_POSITION = 1003;
constexpr int IDC_MOMENT_VALUE = 1009;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Moment position:", 12, 16, 58, 8},
    {Kind::Edit, IDC_MOMENT_POSITION, "", 72, 14, 50, 12},
    {Kind::Static, -1, "[m]", 126, 16, 14, 8},
    {Kind::Static, -1, "Moment value:", 12, 42, 58, 8},
    {Kind::Edit, IDC_MOMENT_VALUE, "", 72, 40, 50, 12},
    {Kind::Static, -1, "[KNm]", 126, 42, 24, 8},
    {Kind::Button, 1, "OK", 28, 70, 48, 14},
    {Kind::Button, 2, "Cancel", 84, 70, 48, 14},
};

constexpr DialogTemplate kTemplate{"Point Moment", 18, 22, 160, 93, kControls};

}  // namespace

PointMomentDialog::PointMomentDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

void PointMomentDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MOMENT_POSITION, m_momentPosition);
    // The condition is worked out before the call, so it must follow the DDX_Text that handles the
    // position. Both ends count as on the beam: with 10 m, 0 and 10 pass and 10.01 fails. NaN
    // fails both comparisons.
    DDV_Check(pDX, IDC_MOMENT_POSITION, m_momentPosition >= 0.0 && m_momentPosition <= m_beamLength,
              QStringLiteral("The moment must stand on the beam, between 0 and %1 m.")
                  .arg(FormatDialogDouble(m_beamLength)));
    DDX_Text(pDX, IDC_MOMENT_VALUE, m_momentValue);
    // Any sign and zero pass; only infinities and NaN fail.
    DDV_Check(pDX, IDC_MOMENT_VALUE, std::isfinite(m_momentValue), QStringLiteral("The value must be a finite number."));
}

}  // namespace stavon
