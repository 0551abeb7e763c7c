#pragma once

#include <optional>
#include <vector>

#include <QDockWidget>
#include <QPointer>
#include <QString>

#include "view/view.h"

class QTableWidget;

namespace stavon {

class AnalysisResult;
class DeflectionTable;

// The results pane: beside the beam windows, what the active window's document gives: the
// supports' reactions, the largest and smallest value of each curve with its position, the
// equilibrium of the whole beam and warnings on the results, or, when the beam cannot be
// analysed, why and what would make it stand. Values show 4 significant digits (rounding
// noise 0), full precision in their tool tips. Clicking a row with a position marks that
// place in the window's picture, and the mark follows the row's value as the beam changes.
class ResultsPane : public QDockWidget {
    Q_OBJECT

public:
    explicit ResultsPane(QWidget* parent = nullptr);
    // The width that shows the longest quantity and typical positions, values and units.
    int PreferredWidth() const;

    // Shows the results of view's document and follows its changes; null shows nothing.
    void SetView(View* view);
    View* ShownView() const { return m_view; }

    // One row of the pane: what it is, where (m; empty when it has no place), its value
    // (empty for a line of text only) and the unit.
    struct Row {
        QString quantity;
        std::optional<double> position;
        std::optional<double> value;
        QString unit;
        QString valueText;  // as shown
        QString tip = {};   // the value's tool tip when not the value in full precision
        QString quantityTip = {};  // the quantity's tool tip when more than its text
        QString by = {};           // the governing combination of an envelope's row
    };
    const std::vector<Row>& Rows() const { return m_rows; }
    QTableWidget* Table() const { return m_table; }
    // Below the rows: the deflection check of the shown result set (app/deflectiontable.h).
    DeflectionTable* Deflections() const { return m_deflections; }
    // Rows as tab-separated text with a header line, values in full precision (and the
    // governing combination where a row names one).
    static QString TabSeparatedText(const std::vector<Row>& rows);

    // The rows for a result (exposed for the copy and the tests).
    static std::vector<Row> RowsOf(const AnalysisResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    // In a pane too narrow for every column the quantity's words give way (they elide; the
    // tool tip holds them whole), so that the values stay whole.
    void FitQuantityColumn();
    void OnRowClicked(int row);
    // After a change: the marker of the clicked row goes to where that row's value now is.
    void FollowMarkedRow();

    QTableWidget* m_table;
    DeflectionTable* m_deflections;
    QPointer<View> m_view;
    std::vector<Row> m_rows;
    QString m_markedQuantity;  // the clicked row's quantity, empty: none
    int m_markedOccurrence = 0;  // of the rows with that quantity, the clicked one
};

}  // namespace stavon
