/*
 * Lays out four number fields and exchanges them with the members in screen order, checking each
 * value right after its exchange. m_beamLength has to be set beforehand, since both the start and
 * the end of the load are compared with it.
 */
#include "app/varyingdistributedloaddialog.h"

#include <cmath>

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

// Each ID appears in kControls and again in DoDataExchange; the two uses must stay the same.
constexpr int IDC_LOAD_POSITION = 1003;
constexpr int IDC_LOAD_LENGTH = 1005;
constexpr int IDC_START_VALUE = 1009;
constexpr int IDC_END_VALUE = 1010;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Load position:", 15, 10, 50, 8},
    {Kind::Edit, IDC_LOAD_POSITION, "", 68, 8, 46, 12},
    {Kind::Static, -1, "[m]", 118, 10, 26, 8},
    {Kind::Static, -1, "Load length:", 15, 28, 50, 8},
    {Kind::Edit, IDC_LOAD_LENGTH, "", 68, 26, 46, 12},
    {Kind::Static, -1, "[m]", 118, 28, 26, 8},
    {Kind::Static, -1, "Start value:", 15, 46, 50, 8},
    {Kind::Edit, IDC_START_VALUE, "", 68, 44, 46, 12},
    {Kind::Static, -1, "[KN/m]", 118, 46, 26, 8},
    {Kind::Static, -1, "End value:", 15, 64, 50, 8},
    {Kind::Edit, IDC_END_VALUE, "", 68, 62, 46, 12},
    {Kind::Static, -1, "[KN/m]", 118, 64, 26, 8},
    {Kind::Button, 1, "OK", 26, 87, 48, 14},
    {Kind::Button, 2, "Cancel", 82, 87, 48, 14},
};

constexpr DialogTemplate kTemplate{"Varying Distributed Load", 12, 22, 156, 110, kControls};

}  // namespace

VaryingDistributedLoadDialog::VaryingDistributedLoadDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

void VaryingDistributedLoadDialog::DoDataExchange(CDataExchange* pDX)
{
    // One message serves two checks, that of the load's start and that of its end.
    const QString beamRange = QStringLiteral("The load must lie on the beam, between 0 and %1 m.")
                                  .arg(FormatDialogDouble(m_beamLength));
    DDX_Text(pDX, IDC_LOAD_POSITION, m_loadPosition);
    DDV_Check(pDX, IDC_LOAD_POSITION, m_loadPosition >= 0.0 && m_loadPosition <= m_beamLength, beamRange);
    DDX_Text(pDX, IDC_LOAD_LENGTH, m_loadLength);
    // A length of 0 is accepted. A negative one needs its own check, because position 6 with
    // length -2 would pass the end check below.
    DDV_Check(pDX, IDC_LOAD_LENGTH, m_loadLength >= 0.0, QStringLiteral("The load length must be 0 or more."));
    // On a 10 m beam, position 6 with length 5 ends at 11 and is refused, although its start is on
    // the beam.
    DDV_Check(pDX, IDC_LOAD_LENGTH, m_loadPosition + m_loadLength <= m_beamLength, beamRange);
    DDX_Text(pDX, IDC_START_VALUE, m_startValue);
    // Either sign is accepted, so a load may point upward; infinity and NaN are refused.
    DDV_Check(pDX, IDC_START_VALUE, std::isfinite(m_startValue), QStringLiteral("The value must be a finite number."));
    DDX_Text(pDX, IDC_END_VALUE, m_endValue);
    DDV_Check(pDX, IDC_END_VALUE, std::isfinite(m_endValue), QStringLiteral("The value must be a finite number."));
}

}  // namespace stavon
