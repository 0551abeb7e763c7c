#pragma once

#include <QString>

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

// Reads the number at the start of text as the C conversion "%lf" does: leading white
// space, an optional sign, digits with an optional point and exponent (also "inf", "nan"
// and hexadecimal), whatever follows is ignored. A comma between the digits of the whole
// part and the fraction reads as the point ("2,5" is 2.5). False when the text does not
// begin with a number; *value is then unchanged.
bool ScanDialogDouble(const QString& text, double* value);

// Exchanges a double with the edit field id of the dialog.
void DDX_Text(CDataExchange* pDX, int id, double& value);

// On OK, after the fields were read: refuses a bending stiffness E·I that is zero, negative
// or not finite, with "The beam's stiffness must be positive." and the field to blame
// selected (the first of the two that is zero, negative or not finite, else the modulus).
// modulus in N/mm^2 and inertia in cm^4, as the Properties dialog shows them.
void DDV_PositiveStiffness(CDataExchange* pDX, int modulusId, double modulus, int inertiaId, double inertia);

// On OK, after the field id was read: refuses it with message when ok is false (the
// field selected, the dialog kept open). Nothing after a failed field, nothing on opening.
void DDV_Check(CDataExchange* pDX, int id, bool ok, const QString& message);

}  // namespace stavon
