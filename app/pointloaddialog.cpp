/*
 * Moves a load's position and value between the edit fields, the members and a plain list of
 * numbers. Values, SetValues and FieldControl share one order, position at 0 and value at 1, and
 * must change together.
 */
#include "app/pointloaddialog.h"

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_LOAD_POSITION = 1003;
constexpr int IDC_LOAD_VALUE = 1009;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Load value:", 16, 42, 40, 8},
    {Kind::Static, -1, "Load position:", 16, 16, 46, 8},
    {Kind::Edit, IDC_LOAD_POSITION, "", 64, 14, 50, 12},
    {Kind::Edit, IDC_LOAD_VALUE, "", 64, 40, 50, 12},
    {Kind::Button, 1, "OK", 24, 70, 48, 14},
    {Kind::Button, 2, "Cancel", 80, 70, 48, 14},
    {Kind::Static, -1, "[m]", 118, 16, 14, 8},
    {Kind::Static, -1, "[kN]", 118, 42, 16, 8},
};

constexpr DialogTemplate kTemplate{"Point Load", 18, 22, 153, 93, kControls};

}  // namespace

PointLoadDialog::PointLoadDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void PointLoadDialog::DoDataExchange(CDataExchange* pDX)
{
    // The Quantity tells DDX_Text what kind of number each field holds; no unit is passed here.
    DDX_Text(pDX, IDC_LOAD_POSITION, m_loadPosition, Quantity::Position);
    DDX_Text(pDX, IDC_LOAD_VALUE, m_loadValue, Quantity::Force);
}

std::vector<double> PointLoadDialog::Values() const
{
    return {m_loadPosition, m_loadValue};
}

// values must hold at least two numbers, since the indexing is unchecked. The beam length is not
// needed, so it stays unnamed.
void PointLoadDialog::SetValues(std::span<const double> values, double)
{
    m_loadPosition = values[0];
    m_loadValue = values[1];
}

int PointLoadDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_LOAD_POSITION;
    case 1: return IDC_LOAD_VALUE;
    // No control in the template has id 0, so it stands for "no such field".
    default: return 0;
    }
}

}  // namespace stavon
