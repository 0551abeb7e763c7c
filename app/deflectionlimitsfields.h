#pragma once

#include <QString>
#include <QWidget>

#include "document/deflectioncheck.h"

class QLineEdit;

namespace stavon {

// The two limits of the deflection check as fields "Spans: L /" and "Overhangs: L /", each
// the n of L/n, filled from the settings. For any dialog that lets the user set them: the
// window's Deflection Limits dialog and the report's.
class DeflectionLimitsFields : public QWidget {
    Q_OBJECT

public:
    explicit DeflectionLimitsFields(QWidget* parent = nullptr);

    // The limits typed; a field that does not read as a number gives NaN.
    DeflectionLimits Limits() const;
    void SetLimits(const DeflectionLimits& limits);
    // Why the typed limits are refused, for the user, or empty: each must be a number
    // greater than 0 ("300" or "312,5"). ProblemField() is the first field refused.
    QString Problem() const;
    QLineEdit* ProblemField() const;
    // Selects the refused field's text and gives it the focus.
    void SelectProblemField() const;
    // Keeps Limits() in the settings.
    void Save() const;

    QLineEdit* SpanField() const { return m_span; }
    QLineEdit* OverhangField() const { return m_overhang; }

private:
    QLineEdit* m_span;
    QLineEdit* m_overhang;
};

// The number of a limit field: digits with a point or a comma as the decimal point, white
// space around them; NaN for any other text.
double ReadLimitText(const QString& text);

}  // namespace stavon
