#pragma once

#include <QString>

#include "document/quantity.h"
#include "document/unit.h"

namespace stavon {

class CDialog;

// One exchange between a dialog's members and its controls: into the controls when the
// dialog opens, back into the members on OK. A failed field stops the exchange: the fields
// after it are not read.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // Reports that the field with the given id holds no number: shows the message, focuses
    // the field with its whole text selected and marks the exchange failed.
    void Fail(int id);
    // The same with another message.
    void Fail(int id, const QString& message);
    bool Failed() const { return m_failed; }

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;

private:
    bool m_failed = false;
};

// The text a number field shows, as the C conversion "%.15g" writes it: 15 significant
// digits, fixed or exponent notation, no trailing zeros ("210000", "53.8", "1e-07").
QString FormatDialogDouble(double value);

// Exchanges a number of the given quantity with the edit field id of the dialog. The member
// is kept in keptIn (the model's unit of the quantity when not given). The field shows it in
// the unit ShownUnits() names, its unit label ("[m]" right of the field) naming that unit
// where it differs from the Default units the templates name. On OK the text is read
// strictly (ReadQuantity: a number, optionally followed by a unit of the quantity, a comma
// between digits as the decimal point) and refused with its message otherwise. A text left
// as it was shown in a unit other than keptIn keeps the member as it was, so that merely
// opening and closing a dialog never moves a number by a conversion's last bit.
void DDX_Text(CDataExchange* pDX, int id, double& value, Quantity quantity);
void DDX_Text(CDataExchange* pDX, int id, double& value, Quantity quantity, const Unit& keptIn);

// On OK, after the fields were read: refuses a bending stiffness E·I that is zero, negative
// or not finite, with "The beam's stiffness must be positive." and the field to blame
// selected (the first of the two that is zero, negative or not finite, else the modulus).
// modulus in N/mm^2 and inertia in cm^4, as the Properties dialog keeps them.
void DDV_PositiveStiffness(CDataExchange* pDX, int modulusId, double modulus, int inertiaId, double inertia);

// On OK, after the field id was read: refuses it with message when ok is false (the
// field selected, the dialog kept open). Nothing after a failed field, nothing on opening.
void DDV_Check(CDataExchange* pDX, int id, bool ok, const QString& message);

}  // namespace stavon
