/*
 * Builds the dialog for a linearly varying load from a constant table of controls and moves its
 * four numbers between edit fields and members. Position, length, start value and end value keep
 * this order in the exchange, in Values, in SetValues and in FieldControl, so a new field has to
 * be added to each at the same place.
 */
#include "app/varyingdistributedloaddialog.h"


#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_LOAD_POSITION = 1003;
constexpr int IDC_LOAD_LENGTH = 1005;
constexpr int IDC_START_VALUE = 1009;
constexpr int IDC_END_VALUE = 1010;

// Rows are 18 apart, with edits at 8, 26, 44 and 62 and their labels 2 lower to line up with the
// text. A fifth row would fall at 80 and run into the buttons at 87.
constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Load position:", 15, 10, 50, 8},
    {Kind::Edit, IDC_LOAD_POSITION, "", 68, 8, 46, 12},
    {Kind::Static, -1, "[m]", 118, 10, 26, 8},
    {Kind::Static, -1, "Load length:", 15, 28, 50, 8},
    {Kind::Edit, IDC_LOAD_LENGTH, "", 68, 26, 46, 12},
    {Kind::Static, -1, "[m]", 118, 28, 26, 8},
    {Kind::Static, -1, "Start value:", 15, 46, 50, 8},
    {Kind::Edit, IDC_START_VALUE, "", 68, 44, 46, 12},
    {Kind::Static, -1, "[kN/m]", 118, 46, 26, 8},
    {Kind::Static, -1, "End value:", 15, 64, 50, 8},
    {Kind::Edit, IDC_END_VALUE, "", 68, 62, 46, 12},
    {Kind::Static, -1, "[kN/m]", 118, 64, 26, 8},
    {Kind::Button, 1, "OK", 26, 87, 48, 14},
    {Kind::Button, 2, "Cancel", 82, 87, 48, 14},
};

constexpr DialogTemplate kTemplate{"Varying Distributed Load", 12, 22, 156, 110, kControls};

}  // namespace

VaryingDistributedLoadDialog::VaryingDistributedLoadDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void VaryingDistributedLoadDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_POSITION, m_loadPosition, Quantity::Position);
    // The length is exchanged as Quantity::Length and not as Position, although both fields are
    // labelled in metres.
    DDX_Text(pDX, IDC_LOAD_LENGTH, m_loadLength, Quantity::Length);
    DDX_Text(pDX, IDC_START_VALUE, m_startValue, Quantity::DistributedLoad);
    DDX_Text(pDX, IDC_END_VALUE, m_endValue, Quantity::DistributedLoad);
}

std::vector<double> VaryingDistributedLoadDialog::Values() const
{
    return {m_loadPosition, m_loadLength, m_startValue, m_endValue};
}

// Expects at least four numbers, as Values returns them; the size is not checked and the beam
// length is not used.
void VaryingDistributedLoadDialog::SetValues(std::span<const double> values, double)
{
    m_loadPosition = values[0];
    m_loadLength = values[1];
    m_startValue = values[2];
    m_endValue = values[3];
}

// Index 2, for example, gives 1009, the start value's edit; an index outside 0 to 3 gives 0.
int VaryingDistributedLoadDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_LOAD_POSITION;
    case 1: return IDC_LOAD_LENGTH;
    case 2: return IDC_START_VALUE;
    case 3: return IDC_END_VALUE;
    default: return 0;
    }
}

}  // namespace stavon
