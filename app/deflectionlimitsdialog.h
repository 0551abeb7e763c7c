#pragma once

#include <QDialog>

namespace stavon {

class DeflectionLimitsFields;

// View > Deflection Limits: the limits of the deflection check, L/n for the spans and for
// the overhangs, kept in the settings on OK. A limit that is not a number greater than 0 is
// refused with a message, the dialog staying open with the field selected.
class DeflectionLimitsDialog : public QDialog {
    Q_OBJECT

public:
    explicit DeflectionLimitsDialog(QWidget* parent = nullptr);

    DeflectionLimitsFields* Fields() const { return m_fields; }
    void accept() override;

private:
    DeflectionLimitsFields* m_fields;
};

// Shows the dialog; true when OK kept new limits.
bool AskDeflectionLimits(QWidget* parent);

}  // namespace stavon
