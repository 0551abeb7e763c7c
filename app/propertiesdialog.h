#pragma once

#include "app/cdialog.h"
#include "document/propertiesvalues.h"

namespace stavon {

// Properties: modulus of elasticity, moment of inertia and axial area of the beam, in the
// units the dialog shows. OK refuses values whose bending stiffness E·I is not positive,
// and an axial area that is not a finite number.
class PropertiesDialog : public CDialog {
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget* parent = nullptr);

    // Shows *values; true after OK with the values typed in *values, false after Cancel
    // (then *values is unchanged).
    static bool Ask(QWidget* parent, PropertiesValues* values);

    double m_modulus = 0.0;          // N/mm^2
    double m_momentOfInertia = 0.0;  // cm^4
    double m_axialArea = 0.0;        // cm^2

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace stavon
