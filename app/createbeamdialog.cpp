/*
 * Lays out the New Beam dialog from a constant control table and ties its one edit field to
 * m_beamLength. The value is written into the field when the dialog opens and parsed back on OK.
 */
#include "app/createbeamdialog.h"

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_BEAM_LENGTH = 1000;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Beam length:", 9, 18, 43, 8},
    {Kind::Edit, IDC_BEAM_LENGTH, "", 57, 16, 64, 12},
    {Kind::Button, 1, "OK", 24, 46, 48, 14},
    {Kind::Button, 2, "Cancel", 80, 46, 48, 14},
    {Kind::Static, -1, "[m]", 125, 18, 14, 8},
};

constexpr DialogTemplate kTemplate{"New Beam...", 12, 29, 152, 68, kControls};

}  // namespace

CreateBeamDialog::CreateBeamDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

void CreateBeamDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BEAM_LENGTH, m_beamLength);
}

}  // namespace stavon
