/*
 * Exchanges a moment's position and value between the edit fields, the members and a plain list of
 * numbers. Index 0 is the position and index 1 the moment in Values, SetValues and FieldControl
 * alike, so a reordering must touch all three.
 */
#include "app/pointmomentdialog.h"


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
    {Kind::Static, -1, "[kNm]", 126, 42, 24, 8},
    {Kind::Button, 1, "OK", 28, 70, 48, 14},
    {Kind::Button, 2, "Cancel", 84, 70, 48, 14},
};

constexpr DialogTemplate kTemplate{"Point Moment", 18, 22, 160, 93, kControls};

}  // namespace

PointMomentDialog::PointMomentDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void PointMomentDialog::DoDataExchange(CDataExchange* pDX)
{
    // Position and Moment are separate quantities, so each field is exchanged as its own kind of
    // number.
    DDX_Text(pDX, IDC_MOMENT_POSITION, m_momentPosition, Quantity::Position);
    DDX_Text(pDX, IDC_MOMENT_VALUE, m_momentValue, Quantity::Moment);
}

std::vector<double> PointMomentDialog::Values() const
{
    return {m_momentPosition, m_momentValue};
}

// Needs at least two numbers in values, as the span is indexed without a check; the second
// parameter is ignored.
void PointMomentDialog::SetValues(std::span<const double> values, double)
{
    m_momentPosition = values[0];
    m_momentValue = values[1];
}

int PointMomentDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_MOMENT_POSITION;
    case 1: return IDC_MOMENT_VALUE;
    // An index other than 0 or 1 gets 0, an id that no control of the template uses.
    default: return 0;
    }
}

}  // namespace stavon
