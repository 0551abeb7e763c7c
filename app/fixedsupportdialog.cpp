/*
 * Lets the user choose a beam end with two radio buttons, and keeps the choice in one flag.
 * SetValues turns a position into the flag, the buttons change it, and Values turns it back into a
 * position. SetValues has to run before the dialog is initialised, since only OnInitDialog carries
 * the flag to the buttons.
 */
#include "app/fixedsupportdialog.h"

#include <QRadioButton>

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_LEFT_END = 1001;
constexpr int IDC_RIGHT_END = 1002;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Position:", 38, 11, 30, 8},
    {Kind::RadioFirst, IDC_LEFT_END, "left end", 74, 10, 68, 12},
    {Kind::Radio, IDC_RIGHT_END, "right end", 74, 26, 68, 12},
    {Kind::Button, 1, "OK", 28, 53, 48, 14},
    {Kind::Button, 2, "Cancel", 84, 53, 48, 14},
};

constexpr DialogTemplate kTemplate{"Fixed Support", 12, 29, 161, 76, kControls};

}  // namespace

FixedSupportDialog::FixedSupportDialog(QWidget* parent) : ObjectDialog(kTemplate, parent)
{
    auto* left = static_cast<QRadioButton*>(GetDlgItem(IDC_LEFT_END));
    auto* right = static_cast<QRadioButton*>(GetDlgItem(IDC_RIGHT_END));
    // clicked comes from the user's action and not from setChecked, so OnInitDialog does not write
    // the flag back.
    connect(left, &QRadioButton::clicked, this, [this] { m_leftEnd = 1; });
    connect(right, &QRadioButton::clicked, this, [this] { m_leftEnd = 0; });
}

bool FixedSupportDialog::OnInitDialog()
{
    static_cast<QRadioButton*>(GetDlgItem(m_leftEnd == 1 ? IDC_LEFT_END : IDC_RIGHT_END))->setChecked(true);
    return true;
}

std::vector<double> FixedSupportDialog::Values() const
{
    // The right end is the length last given to SetValues: for an 8 m beam the result is 0 or 8.
    return {m_leftEnd == 1 ? 0.0 : m_beamLength};
}

void FixedSupportDialog::SetValues(std::span<const double> values, double beamLength)
{
    m_leftEnd = values[0] == 0.0 ? 1 : 0;
    m_beamLength = beamLength;
}

}  // namespace stavon
