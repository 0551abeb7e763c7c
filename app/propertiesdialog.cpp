/*
 * Lets the user edit three beam properties as one unit: Ask copies them into a dialog's members,
 * runs it, and copies them back only after OK. In between, DoDataExchange moves the members to and
 * from the fields and checks them, with units fixed by PropertiesUnits.
 */
#include "app/propertiesdialog.h"

#include <cmath>

#include "app/dataexchange.h"
#include "document/unitsystem.h"
#include "view/commandids.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_MODULUS = 1008;
constexpr int IDC_MOMENT_OF_INERTIA = 1009;
constexpr int IDC_AXIAL_AREA = 1010;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Modulus of elasticity:", 9, 11, 70, 8},
    {Kind::Edit, IDC_MODULUS, "", 84, 9, 64, 12},
    {Kind::Button, 1, "OK", 44, 66, 48, 14},
    {Kind::Button, 2, "Cancel", 96, 66, 48, 14},
    {Kind::Static, -1, "[N/mm\u00b2]", 153, 11, 32, 8},
    {Kind::Static, -1, "Moment of inertia:", 9, 28, 65, 8},
    {Kind::Edit, IDC_MOMENT_OF_INERTIA, "", 83, 26, 64, 12},
    {Kind::Static, -1, "Axial area:", 10, 44, 65, 8},
    {Kind::Edit, IDC_AXIAL_AREA, "", 83, 43, 64, 12},
    {Kind::Static, -1, "[cm\u2074]", 153, 27, 28, 8},
    {Kind::Static, -1, "[cm\u00b2]", 153, 45, 23, 8},
};

constexpr DialogTemplate kTemplate{"Properties", 12, 29, 190, 89, kControls};

}  // namespace

PropertiesDialog::PropertiesDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

// values must not be null: it is read before the dialog opens and written after OK.
bool PropertiesDialog::Ask(QWidget* parent, PropertiesValues* values)
{
    PropertiesDialog dialog(parent);
    dialog.m_modulus = values->elasticity;
    dialog.m_momentOfInertia = values->inertia;
    dialog.m_axialArea = values->area;
    // Every result but OK leaves here, before *values is touched.
    if (dialog.DoModal() != IDOK) return false;
    *values = PropertiesValues{dialog.m_modulus, dialog.m_momentOfInertia, dialog.m_axialArea};
    return true;
}

void PropertiesDialog::DoDataExchange(CDataExchange* pDX)
{
    // The members keep the units the template names (N/mm², cm⁴, cm²).
    const UnitSystem& kept = PropertiesUnits();
    // The unit is passed explicitly so that the number in the field matches the unit label printed
    // beside it, which is fixed text.
    DDX_Text(pDX, IDC_MODULUS, m_modulus, Quantity::Elasticity, kept.Of(Quantity::Elasticity));
    DDX_Text(pDX, IDC_MOMENT_OF_INERTIA, m_momentOfInertia, Quantity::Inertia, kept.Of(Quantity::Inertia));
    DDX_Text(pDX, IDC_AXIAL_AREA, m_axialArea, Quantity::Area, kept.Of(Quantity::Area));
    // The checks follow all three DDX_Text calls, so that on OK they see the numbers just typed.
    // Stiffness is a product, so modulus and inertia are checked together.
    DDV_PositiveStiffness(pDX, IDC_MODULUS, m_modulus, IDC_MOMENT_OF_INERTIA, m_momentOfInertia);
    // This check asks only for a finite number, so an area of 0 passes it.
    DDV_Check(pDX, IDC_AXIAL_AREA, std::isfinite(m_axialArea), QStringLiteral("The axial area must be a finite number."));
}

}  // namespace stavon
