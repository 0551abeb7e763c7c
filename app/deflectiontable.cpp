/*
 * Fills a table with the deflection check of a document, one row per stretch, and sizes itself to
 * its rows. Show does the whole work: it computes the check with the limits now in the settings,
 * rebuilds the rows, hides the combination column when no row names one and fits the height. The
 * check is kept in m_check, where a clicked row finds its place again. Nothing refreshes by
 * itself, so Show must be called after the document, the limits or the units change.
 */
#include "app/deflectiontable.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QHeaderView>
#include <QScrollBar>

#include "app/dataexchange.h"
#include "app/deflectionlimitsettings.h"
#include "app/resulttexts.h"
#include "document/document.h"

namespace stavon {

namespace {

// The order is that of the header labels set in the constructor; ColumnCount must stay last, as it
// gives the number of columns.
enum Column { Name, Place, Deflection, Ratio, Verdict, GovernedBy, ColumnCount };

// "L/300"; a limit that is not a whole number keeps its digits ("L/312.5").
QString LimitText(double limit)
{
    return QStringLiteral("L/") + FormatDialogDouble(limit);
}

}  // namespace

DeflectionTable::DeflectionTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("DeflectionTable"));
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels({QStringLiteral("Deflection"), QStringLiteral("x"), QStringLiteral("δ"), QStringLiteral("L/δ"),
                               QStringLiteral("Limit"), QStringLiteral("Combination")});
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Every column keeps its text's width, the verdict included; a pane too narrow for them
    // scrolls rather than cut the last column to "L/300 ...".
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row number indexes m_check.stretches directly, so rows must stay in the order of the
    // stretches; sorting the table would send the wrong place. The place goes out as the check
    // holds it, not in the shown unit.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(m_check.stretches.size())) emit PlaceClicked(m_check.stretches[row].at);
    });
    hide();
}

std::vector<QString> DeflectionTable::StretchNames(const DeflectionCheck& check)
{
    std::vector<QString> names;
    int span = 0;
    for (std::size_t i = 0; i < check.stretches.size(); ++i) {
        const StretchDeflection& s = check.stretches[i];
        // Only spans advance the number: for overhang, span, span, overhang the middle two become
        // "Span 1" and "Span 2".
        if (s.kind == StretchKind::Span) {
            names.push_back(QStringLiteral("Span %1").arg(++span));
        } else {
            names.push_back(i == 0 ? QStringLiteral("Overhang left") : QStringLiteral("Overhang right"));
        }
    }
    return names;
}

void DeflectionTable::Show(const Document* document)
{
    // The document is used during this call only and not kept. With null the check stays empty and
    // the return below is taken before document is needed again.
    m_check = document != nullptr ? CheckShownDeflection(*document, LoadDeflectionLimits()) : DeflectionCheck{};
    if (!m_check.HasCheck()) {
        setRowCount(0);
        hide();
        return;
    }
    const QString positionUnit = ShownUnit(Quantity::Position);
    const QString displacementUnit = ShownUnit(Quantity::Displacement);
    horizontalHeaderItem(Place)->setText(QStringLiteral("x [%1]").arg(positionUnit));
    horizontalHeaderItem(Deflection)->setText(QStringLiteral("δ [%1]").arg(displacementUnit));
    const std::vector<QString> names = StretchNames(m_check);
    bool governed = false;
    // The columns are measured once the rows are in, not again after every cell (a beam of
    // hundreds of spans has hundreds of rows).
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setRowCount(static_cast<int>(m_check.stretches.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const StretchDeflection& s = m_check.stretches[static_cast<std::size_t>(row)];
        // Makes one cell; an empty tip repeats the cell's own text, and numbers are set to the
        // right.
        auto item = [](const QString& text, const QString& tip, bool number) {
            auto* created = new QTableWidgetItem(text);
            created->setToolTip(tip.isEmpty() ? text : tip);
            if (number) created->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return created;
        };
        // %1 and %2 take the two positions and %3 their unit, which the overhang's text uses
        // twice.
        const QString reference = s.kind == StretchKind::Span
                                      ? QStringLiteral("from the chord between the supports at %1 and %2 %3")
                                      : QStringLiteral("from the support at %1 %3, to the beam's end at %2 %3");
        const double support = s.kind == StretchKind::Overhang && row == 0 ? s.end : s.start;
        const double free = s.kind == StretchKind::Overhang && row == 0 ? s.start : s.end;
        // The table owns the items and deletes the one that a cell held before, so repeated calls
        // need no clearing.
        setItem(row, Name,
                item(names[static_cast<std::size_t>(row)],
                     QStringLiteral("L = %1 %2, measured ").arg(SignificantText(ShownValue(s.length, Quantity::Length)),
                                                                ShownUnit(Quantity::Length)) +
                         reference.arg(SignificantText(ShownValue(support, Quantity::Position)),
                                       SignificantText(ShownValue(free, Quantity::Position)), positionUnit),
                     false));
        setItem(row, Place,
                item(SignificantText(ShownValue(s.at, Quantity::Position)), FullText(ShownValue(s.at, Quantity::Position)), true));
        setItem(row, Deflection,
                item(SignificantText(ShownValue(s.deflection, Quantity::Displacement)),
                     FullText(ShownValue(s.deflection, Quantity::Displacement)), true));
        // Exactly zero deflection has no finite L/δ, so the cell and its tip are given in words
        // and signs instead of from s.ratio.
        const bool still = s.deflection == 0.0;
        // Whole numbers rounded down, so that the shown L/δ is below a whole limit exactly
        // when the limit is exceeded.
        const QString ratio = still             ? QStringLiteral("∞")
                              : s.ratio >= 1e9 ? QStringLiteral("> 1000000000")
                                               : QString::number(std::floor(s.ratio), 'f', 0);
        // For a limit of 300, a ratio of 299.97 shows as 299; rounding to the nearest would show
        // 300 beside a limit that is not met. The tip keeps the full value.
        setItem(row, Ratio, item(ratio, still ? QStringLiteral("No deflection") : FullText(s.ratio), true));
        auto* verdict = item(LimitText(s.limit) + QLatin1Char(' ') + QString::fromLatin1(DeflectionVerdict(s.met)),
                             s.met ? QStringLiteral("L/δ is at least %1").arg(FormatDialogDouble(s.limit))
                                   : QStringLiteral("L/δ is below %1").arg(FormatDialogDouble(s.limit)),
                             false);
        if (!s.met) verdict->setForeground(QBrush(Qt::red));
        setItem(row, Verdict, verdict);
        QString by;
        // An index that is negative or past the document's combinations leaves the cell empty; one
        // row with a name is enough to show the column.
        if (s.governedBy >= 0 && static_cast<std::size_t>(s.governedBy) < document->Combinations().size()) {
            by = QString::fromStdString(document->Combinations()[static_cast<std::size_t>(s.governedBy)].name);
            governed = true;
        }
        setItem(row, GovernedBy, item(by, {}, false));
    }
    // Switching back measures all columns once, with every row filled.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setColumnHidden(GovernedBy, !governed);
    // Must come before FitHeight: the scroll bar does not count as visible while the table itself
    // is hidden, and its height would be left out.
    show();
    FitHeight();
}

void DeflectionTable::FitHeight()
{
    // Every row without a scroll bar, up to eight; more scroll.
    const int rows = std::min(rowCount(), 8);
    // With a header of 24, a frame of 1 and rows of 30, three rows give 24 + 2 + 90 = 116, and
    // twenty rows give 24 + 2 + 240 = 266, the rest scrolling.
    int height = horizontalHeader()->height() + 2 * frameWidth();
    for (int row = 0; row < rows; ++row) height += rowHeight(row);
    if (horizontalScrollBar()->isVisible()) height += horizontalScrollBar()->height();
    setFixedHeight(height);
}

}  // namespace stavon
