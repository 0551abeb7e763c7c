/*
 * Builds the dialog for a spring support from a constant table of controls and ties its three edit
 * fields to three members in DoDataExchange. Values, SetValues and FieldControl number the fields
 * alike: position, stiffness, rotational stiffness. A change of that order must be made in all
 * three together.
 */
#include "app/springsupportdialog.h"


#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_SUPPORT_POSITION = 1003;
constexpr int IDC_STIFFNESS = 1011;
constexpr int IDC_ROTATIONAL_STIFFNESS = 1012;

// The ids of the edits are the only link between this table and DoDataExchange; labels carry -1
// because nothing addresses them.
constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Support position:", 12, 12, 62, 8},
    {Kind::Edit, IDC_SUPPORT_POSITION, "", 80, 10, 62, 12},
    {Kind::Static, -1, "[m]", 146, 12, 36, 8},
    {Kind::Static, -1, "Stiffness:", 12, 30, 62, 8},
    {Kind::Edit, IDC_STIFFNESS, "", 80, 28, 62, 12},
    {Kind::Static, -1, "[kN/m]", 146, 30, 36, 8},
    {Kind::Static, -1, "Rotational stiffness:", 12, 48, 66, 8},
    {Kind::Edit, IDC_ROTATIONAL_STIFFNESS, "", 80, 46, 62, 12},
    {Kind::Static, -1, "[kNm/rad]", 146, 48, 38, 8},
    {Kind::Button, 1, "OK", 42, 72, 48, 14},
    {Kind::Button, 2, "Cancel", 98, 72, 48, 14},
};

constexpr DialogTemplate kTemplate{"Spring Support", 12, 29, 190, 96, kControls};

}  // namespace

SpringSupportDialog::SpringSupportDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void SpringSupportDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SUPPORT_POSITION, m_supportPosition, Quantity::Position);
    DDX_Text(pDX, IDC_STIFFNESS, m_stiffness, Quantity::Stiffness);
    DDX_Text(pDX, IDC_ROTATIONAL_STIFFNESS, m_rotationalStiffness, Quantity::RotationalStiffness);
}

std::vector<double> SpringSupportDialog::Values() const
{
    return {m_supportPosition, m_stiffness, m_rotationalStiffness};
}

// Reads values[0] to values[2] without asking for the size, so the span must hold at least three
// numbers, in the order Values returns them.
void SpringSupportDialog::SetValues(std::span<const double> values, double)
{
    m_supportPosition = values[0];
    m_stiffness = values[1];
    m_rotationalStiffness = values[2];
}

// Turns an index into Values into the control that edits it, so 1 gives 1011. Other indexes give
// 0, an id no control here has.
int SpringSupportDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_SUPPORT_POSITION;
    case 1: return IDC_STIFFNESS;
    case 2: return IDC_ROTATIONAL_STIFFNESS;
    default: return 0;
    }
}

}  // namespace stavon
