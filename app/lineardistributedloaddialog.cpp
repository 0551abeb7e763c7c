/*
 * Edits the three numbers of a load of constant intensity. SetValues fills the members,
 * DoDataExchange ties them to the edit fields by control id, and Values returns them in the order
 * SetValues takes.
 */
#include "app/lineardistributedloaddialog.h"

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_LOAD_POSITION = 1003;
constexpr int IDC_LOAD_LENGTH = 1005;
constexpr int IDC_LOAD_VALUE = 1009;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Load value:", 15, 46, 40, 8},
    {Kind::Static, -1, "Load length:", 15, 28, 40, 8},
    {Kind::Static, -1, "Load position:", 16, 10, 46, 8},
    {Kind::Edit, IDC_LOAD_POSITION, "", 65, 8, 46, 12},
    {Kind::Edit, IDC_LOAD_LENGTH, "", 65, 26, 46, 12},
    {Kind::Edit, IDC_LOAD_VALUE, "", 65, 44, 46, 12},
    {Kind::Static, -1, "[m]", 115, 10, 26, 8},
    {Kind::Static, -1, "[m]", 115, 28, 26, 8},
    {Kind::Static, -1, "[kN/m]", 116, 46, 24, 8},
    {Kind::Button, 1, "OK", 26, 69, 48, 14},
    {Kind::Button, 2, "Cancel", 82, 69, 48, 14},
};

constexpr DialogTemplate kTemplate{"Linear Distributed Load", 12, 22, 156, 92, kControls};

}  // namespace

LinearDistributedLoadDialog::LinearDistributedLoadDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void LinearDistributedLoadDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_POSITION, m_loadPosition, Quantity::Position);
    DDX_Text(pDX, IDC_LOAD_VALUE, m_loadValue, Quantity::DistributedLoad);
    DDX_Text(pDX, IDC_LOAD_LENGTH, m_loadLength, Quantity::Length);
}

// The order position, length, value is shared with SetValues and FieldControl, so the three must
// change together. {2, 3, 5} is 5 kN/m from 2 m to 5 m.
std::vector<double> LinearDistributedLoadDialog::Values() const
{
    return {m_loadPosition, m_loadLength, m_loadValue};
}

// The span must hold at least three entries; the beam's length is not used.
void LinearDistributedLoadDialog::SetValues(std::span<const double> values, double)
{
    m_loadPosition = values[0];
    m_loadLength = values[1];
    m_loadValue = values[2];
}

// Follows the order of Values(), not that of DoDataExchange: field 1 is the length, although the
// exchange handles it last.
int LinearDistributedLoadDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_LOAD_POSITION;
    case 1: return IDC_LOAD_LENGTH;
    case 2: return IDC_LOAD_VALUE;
    default: return 0;
    }
}

}  // namespace stavon
