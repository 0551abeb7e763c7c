#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QTableWidget>

#include "document/deflectioncheck.h"

namespace stavon {

class Document;

// The deflection check of the shown result set, one row per span and overhang, left to
// right: its name, where its largest deflection from the chord (from the support for an
// overhang) lies, that deflection, L/δ and whether the limit is met, and for a
// combination or an envelope the combination that gives it. Values show 4 significant
// digits, full precision in their tool tips. Hidden while the beam has no check.
class DeflectionTable : public QTableWidget {
    Q_OBJECT

public:
    explicit DeflectionTable(QWidget* parent = nullptr);

    // Shows the check of the document's shown result set under the limits the settings keep;
    // null shows nothing.
    void Show(const Document* document);
    const DeflectionCheck& Check() const { return m_check; }

    // "Span 2", "Overhang left", "Overhang right": the names of the stretches in order.
    static std::vector<QString> StretchNames(const DeflectionCheck& check);

signals:
    // A row was clicked: the place of its deflection (m).
    void PlaceClicked(double x);

private:
    void FitHeight();

    DeflectionCheck m_check;
};

}  // namespace stavon
