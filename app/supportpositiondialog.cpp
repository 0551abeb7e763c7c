/*
 * Supplies the layout, the data exchange and the field numbering for dialogs that ask for nothing
 * but a support's position. A derived class only passes its title; the one number then travels
 * between the edit field and m_supportPosition.
 */
#include "app/supportpositiondialog.h"

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_SUPPORT_POSITION = 1003;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Support position:", 12, 18, 56, 8},
    {Kind::Edit, IDC_SUPPORT_POSITION, "", 69, 16, 62, 12},
    {Kind::Button, 1, "OK", 28, 53, 48, 14},
    {Kind::Button, 2, "Cancel", 84, 53, 48, 14},
    {Kind::Static, -1, "[m]", 135, 18, 12, 8},
};

}  // namespace

// The template is put together here and not kept as a constant, since its title differs from one
// derived class to the next.
SupportPositionDialog::SupportPositionDialog(const char* title, QWidget* parent)
    : ObjectDialog(DialogTemplate{title, 12, 29, 163, 76, kControls}, parent)
{
}

void SupportPositionDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SUPPORT_POSITION, m_supportPosition, Quantity::Position);
}

std::vector<double> SupportPositionDialog::Values() const
{
    return {m_supportPosition};
}

// The span must not be empty: its first number is read unchecked.
void SupportPositionDialog::SetValues(std::span<const double> values, double)
{
    m_supportPosition = values[0];
}

int SupportPositionDialog::FieldControl(int field) const
{
    switch (field) {
    case 0: return IDC_SUPPORT_POSITION;
    default: return 0;
    }
}

}  // namespace stavon
