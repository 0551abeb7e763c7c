/*
 * Edits a single position: SetValues puts it in the member, DoDataExchange ties the member to the
 * edit field, and Values hands it back.
 */
#include "app/hingedialog.h"

#include "app/dataexchange.h"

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

HingeDialog::HingeDialog(QWidget* parent) : ObjectDialog(kTemplate, parent) {}

void HingeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_HINGE_POSITION, m_hingePosition, Quantity::Position);
}

std::vector<double> HingeDialog::Values() const
{
    return {m_hingePosition};
}

void HingeDialog::SetValues(std::span<const double> values, double)
{
    // Reads the first entry without a check, so the span must not be empty; the beam's length is
    // not used here.
    m_hingePosition = values[0];
}

// Fields are numbered as in Values(); a number without a field gives 0.
int HingeDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_HINGE_POSITION;
    default: return 0;
    }
}

}  // namespace stavon
