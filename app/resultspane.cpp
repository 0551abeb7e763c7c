#include "app/resultspane.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/enveloperows.h"
#include "app/deflectiontable.h"
#include "app/resulttexts.h"
#include "document/kinddescription.h"
#include "document/analysisresult.h"
#include "document/document.h"
#include "view/standadvice.h"
#include "view/view.h"

namespace stavon {

namespace {

// Marks the cell of a row of words, the one cell of the pane that wraps.
constexpr int kWrapsRole = Qt::UserRole + 1;

// Draws and measures cells as the style does, wrapping only the words of the marked cells: a
// number never breaks at its point ("0." over "00").
class WordsWrapDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(kWrapsRole).toBool()) option->features &= ~QStyleOptionViewItem::WrapText;
    }
};

// The row that says what would let a beam that cannot be analysed stand.
constexpr const char* kRemedyQuantity = "To analyse it";

// What would let a beam that cannot be analysed be analysed.
QString Remedy(const AnalysisResult& result)
{
    switch (result.Status()) {
    case AnalysisStatus::TooFewSupports:
        return QStringLiteral("Add supports: %1.").arg(QString::fromStdString(result.SupportScoreShortfall()));
    case AnalysisStatus::NoLength: return QStringLiteral("Give the beam a positive length.");
    case AnalysisStatus::NoStiffness:
        return QStringLiteral("Enter a positive modulus of elasticity and moment of inertia under Edit > Properties.");
    case AnalysisStatus::CannotStand:
        return QStringLiteral("Add a support or move one: the supports must hold the beam at two places, or clamp it.");
    case AnalysisStatus::TooLarge: return QStringLiteral("Use smaller loads or a stiffer beam.");
    case AnalysisStatus::LoadNotFinite: return QStringLiteral("Give every load finite numbers.");
    case AnalysisStatus::Analysed: break;
    }
    return {};
}

struct CurveRows {
    Curve curve;
    const char* name;
    Quantity quantity;    // its values shown in the unit chosen for it
    const char* diagram;  // the diagram's box, as the picture names it
};
constexpr CurveRows kCurves[] = {
    {Curve::ShearForce, "Shear force", Quantity::Force, "FZ"},
    {Curve::BendingMoment, "Bending moment", Quantity::Moment, "MY"},
    {Curve::Displacement, "Displacement", Quantity::Displacement, "UZ"},
};


// The extreme at a jump inside the beam names the side of the jump that holds it:
// "11.25 (left)" where the curve jumps from 11.25 down to 1.25 at the place of a shear
// maximum. At the beam's ends the side outside the beam is no jump of the curve.
QString ExtremeText(const AnalysisResult& result, Curve curve, double at, double value, Quantity quantity,
                    double curveScale)
{
    const QString text = SignificantText(ShownValue(Cleaned(value, curveScale), quantity));
    if (!(at > 0.0 && at < result.BeamLength())) return text;
    const SidedValue sides = result.ValueAt(curve, at);
    const double scale = std::max({1.0, std::abs(sides.left), std::abs(sides.right)});
    if (std::abs(sides.left - sides.right) <= 1e-9 * scale) return text;
    const bool left = std::abs(sides.left - value) < std::abs(sides.right - value);
    return text + (left ? QStringLiteral(" (left)") : QStringLiteral(" (right)"));
}

// The tool tip of such an extreme: both sides in full precision.
QString ExtremeTip(const AnalysisResult& result, Curve curve, double at, double value, Quantity quantity)
{
    if (!(at > 0.0 && at < result.BeamLength())) return FullText(ShownValue(value, quantity));
    const SidedValue sides = result.ValueAt(curve, at);
    const double scale = std::max({1.0, std::abs(sides.left), std::abs(sides.right)});
    if (std::abs(sides.left - sides.right) <= 1e-9 * scale) return FullText(ShownValue(value, quantity));
    return QStringLiteral("%1 just left of x, %2 just right")
        .arg(FullText(ShownValue(sides.left, quantity)), FullText(ShownValue(sides.right, quantity)));
}

}  // namespace

ResultsPane::ResultsPane(QWidget* parent)
    : QDockWidget(QStringLiteral("Results"), parent), m_table(new QTableWidget(this)), m_deflections(new DeflectionTable(this))
{
    setObjectName(QStringLiteral("ResultsPane"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Quantity"), QStringLiteral("x [m]"), QStringLiteral("Value"), QStringLiteral("Unit")});
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Quantity, position and unit keep the width of their texts; the value column takes what
    // room is left. A row of words (a notice, what would let the beam stand, a warning) spans
    // the value and the unit column and wraps there, its rows as high as its lines need.
    m_table->setWordWrap(true);
    m_table->setItemDelegate(new WordsWrapDelegate(m_table));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { OnRowClicked(row); });
    connect(m_deflections, &DeflectionTable::PlaceClicked, this, [this](double x) {
        if (!m_view) return;
        m_markedQuantity.clear();
        m_view->SetMarkedX(x);
    });
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_deflections, 0);
    setWidget(contents);
    Refresh();
}

void ResultsPane::SetView(View* view)
{
    if (view == m_view) return;
    if (m_view) m_view->disconnect(this);
    m_view = view;
    m_markedQuantity.clear();
    if (m_view) {
        connect(m_view, &View::DocumentChanged, this, &ResultsPane::Refresh);
        connect(m_view, &QObject::destroyed, this, [this] {
            m_view = nullptr;
            Refresh();
        });
    }
    Refresh();
}

std::vector<ResultsPane::Row> ResultsPane::RowsOf(const AnalysisResult& result)
{
    std::vector<Row> rows;
    if (!result.HasCurves()) {
        if (const char* notice = result.Notice()) {
            rows.push_back({QStringLiteral("Notice"), {}, {}, {}, QString::fromUtf8(notice)});
        }
        rows.push_back({QString::fromLatin1(kRemedyQuantity), {}, {}, {}, Remedy(result)});
        return rows;
    }
    // Reactions that are rounding noise against the others read 0 (a spring's 4.4e-16 kNm).
    double forceScale = 0.0;
    double momentScale = 0.0;
    for (const Reaction& r : result.Reactions()) {
        forceScale = std::max(forceScale, std::abs(r.force));
        momentScale = std::max(momentScale, std::abs(r.moment));
    }
    momentScale = std::max(momentScale, forceScale * result.BeamLength());
    for (const Reaction& r : result.Reactions()) {
        rows.push_back({SupportName(r.kind) + QStringLiteral(": force"), r.position, ShownValue(r.force, Quantity::Force),
                        ShownUnit(Quantity::Force), SignificantText(ShownValue(Cleaned(r.force, forceScale), Quantity::Force))});
        const KindDescription* kind = DescriptionOf(r.kind);
        const auto momentRow = kind != nullptr ? kind->reactionMoment : KindDescription::ReactionMoment::None;
        if (momentRow == KindDescription::ReactionMoment::Always ||
            (momentRow == KindDescription::ReactionMoment::WhenTaken && r.moment != 0.0)) {
            rows.push_back({SupportName(r.kind) + QStringLiteral(": moment"), r.position,
                            ShownValue(r.moment, Quantity::Moment), ShownUnit(Quantity::Moment),
                            SignificantText(ShownValue(Cleaned(r.moment, momentScale), Quantity::Moment))});
        }
    }
    for (const CurveRows& c : kCurves) {
        const Extremum e = result.Extremes(c.curve);
        if (std::isnan(e.max)) continue;
        const double curveScale = std::max(std::abs(e.max), std::abs(e.min));
        rows.push_back({QString::fromLatin1(c.name) + QStringLiteral(" max"), e.maxAt, ShownValue(e.max, c.quantity),
                        ShownUnit(c.quantity), ExtremeText(result, c.curve, e.maxAt, e.max, c.quantity, curveScale),
                        ExtremeTip(result, c.curve, e.maxAt, e.max, c.quantity),
                        QStringLiteral("The largest value of the diagram %1").arg(QLatin1String(c.diagram))});
        rows.push_back({QString::fromLatin1(c.name) + QStringLiteral(" min"), e.minAt, ShownValue(e.min, c.quantity),
                        ShownUnit(c.quantity), ExtremeText(result, c.curve, e.minAt, e.min, c.quantity, curveScale),
                        ExtremeTip(result, c.curve, e.minAt, e.min, c.quantity),
                        QStringLiteral("The smallest value of the diagram %1").arg(QLatin1String(c.diagram))});
    }
    // Both sums with the decimals of the forces, so that they read alike.
    const Equilibrium eq = result.EquilibriumResidual();
    const double shownForceScale = ShownValue(forceScale, Quantity::Force);
    rows.push_back({QStringLiteral("Sum of vertical forces"), {}, ShownValue(eq.forceSum, Quantity::Force),
                    ShownUnit(Quantity::Force), TextAtScale(ShownValue(eq.forceSum, Quantity::Force), shownForceScale)});
    rows.push_back({QStringLiteral("Sum of moments at x = 0"), {}, ShownValue(eq.momentSum, Quantity::Moment),
                    ShownUnit(Quantity::Moment), TextAtScale(ShownValue(eq.momentSum, Quantity::Moment), shownForceScale)});
    for (const char* warning : result.Warnings()) {
        rows.push_back({QStringLiteral("Warning"), {}, {}, {}, QString::fromUtf8(warning)});
    }
    return rows;
}

void ResultsPane::Refresh()
{
    m_rows.clear();
    if (m_view && m_view->GetDocument() != nullptr) {
        const Document& document = *m_view->GetDocument();
        m_rows = ShownResultRows(document);
        // The window's advice names the hinge that makes a mechanism; the pane says the same.
        const QString advice = QString::fromStdString(StandAdvice(document));
        for (Row& row : m_rows) {
            if (row.quantity == QLatin1String(kRemedyQuantity) && !advice.isEmpty()) row.valueText = advice;
        }
    }
    // An envelope's rows name their governing combination in a column of their own.
    const bool governed = std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return !row.by.isEmpty(); });
    m_table->setColumnCount(governed ? 5 : 4);
    if (governed) m_table->setHorizontalHeaderItem(4, new QTableWidgetItem(QStringLiteral("Governed by")));
    m_table->clearSpans();
    m_deflections->Show(m_view ? m_view->GetDocument() : nullptr);
    m_table->horizontalHeaderItem(1)->setText(QStringLiteral("x [%1]").arg(ShownUnit(Quantity::Position)));
    // The columns are measured once the rows are in, not again after every cell (a beam of
    // hundreds of supports has hundreds of rows).
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row& row = m_rows[i];
        auto item = [](const QString& text, const QString& tip) {
            auto* created = new QTableWidgetItem(text);
            created->setToolTip(tip.isEmpty() ? text : tip);
            return created;
        };
        m_table->setItem(i, 0, item(row.quantity, row.quantityTip));
        m_table->setItem(i, 1,
                         item(row.position ? SignificantText(ShownValue(*row.position, Quantity::Position)) : QString(),
                              row.position ? FullText(ShownValue(*row.position, Quantity::Position)) : QString()));
        auto* value = item(row.valueText, !row.tip.isEmpty() ? row.tip : row.value ? FullText(*row.value) : QString());
        if (row.value) value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(i, 2, value);
        m_table->setItem(i, 3, item(row.unit, {}));
        if (governed) m_table->setItem(i, 4, item(row.by, {}));
        if (!row.value && !row.position && row.unit.isEmpty()) {
            m_table->setSpan(i, 2, 1, 2);
            value->setData(kWrapsRole, true);
        }
    }
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The value column takes the room left; beside an envelope's column of governing
    // combinations every column keeps its text's width and a scroll bar reaches what the
    // dock's width does not show (the dock keeps the width the user gave it).
    if (!governed) header->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->setHorizontalScrollBarPolicy(governed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    FitQuantityColumn();
    FollowMarkedRow();
}

bool ResultsPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) FitQuantityColumn();
    return QDockWidget::eventFilter(watched, event);
}

void ResultsPane::FitQuantityColumn()
{
    // An envelope's columns keep their texts' widths and scroll instead.
    if (m_table->columnCount() != 4) return;
    QHeaderView* header = m_table->horizontalHeader();
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 4;
    int values = header->sectionSizeHint(2);
    int words = header->sectionSizeHint(0);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (const QTableWidgetItem* quantity = m_table->item(row, 0)) {
            words = std::max(words, metrics.horizontalAdvance(quantity->text()) + padding);
        }
        const QTableWidgetItem* value = m_table->item(row, 2);
        if (value == nullptr || value->data(kWrapsRole).toBool()) continue;
        values = std::max(values, metrics.horizontalAdvance(value->text()) + padding);
    }
    const int room = m_table->viewport()->width() - header->sectionSize(1) - header->sectionSize(3) - values;
    const int least = std::min(words, metrics.horizontalAdvance(QStringLiteral("Quantity")) + padding);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->resizeSection(0, std::clamp(room, least, words));
}

// Measures fixed sample texts instead of the table's contents, so the width is right before any
// result is shown. The labels repeat texts RowsOf puts together; a longer one introduced there has
// to be added here to count.
int ResultsPane::PreferredWidth() const
{
    // Wide enough for the longest quantity and for typical positions, values and units, so
    // that the numbers are not cut off when the main window first lays out the dock.
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 24;
    int quantity = 0;
    for (const char* label : {"Hinged support: force", "Fixed support: moment", "Bending moment max",
                              "Spring support: moment", "Sum of vertical forces", "Sum of moments at x = 0"}) {
        quantity = std::max(quantity, metrics.horizontalAdvance(QString::fromLatin1(label)));
    }
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width() + quantity + padding;
    for (const char* sample : {"x [m]", "-12.34 | 12.34", "Unit"}) {
        width += metrics.horizontalAdvance(QString::fromLatin1(sample)) + padding;
    }
    return width;
}

void ResultsPane::OnRowClicked(int row)
{
    if (!m_view || row < 0 || row >= static_cast<int>(m_rows.size())) return;
    if (!m_rows[row].position) return;
    m_view->SetMarkedX(m_rows[row].position);
    m_markedQuantity = m_rows[row].quantity;
    m_markedOccurrence = 0;
    for (int i = 0; i < row; ++i) m_markedOccurrence += m_rows[i].quantity == m_markedQuantity ? 1 : 0;
}

void ResultsPane::FollowMarkedRow()
{
    if (!m_view || m_markedQuantity.isEmpty()) return;
    // The marked row's quantity again (of several alike, the same one in order): the marker
    // moves with its place; a row that is gone takes the marker with it.
    int occurrence = 0;
    for (const Row& row : m_rows) {
        if (row.quantity != m_markedQuantity || occurrence++ != m_markedOccurrence) continue;
        if (row.position) {
            m_view->SetMarkedX(row.position);
            return;
        }
        break;
    }
    m_view->SetMarkedX(std::nullopt);
    m_markedQuantity.clear();
}

QString ResultsPane::TabSeparatedText(const std::vector<Row>& rows)
{
    const bool governed = std::any_of(rows.begin(), rows.end(), [](const Row& row) { return !row.by.isEmpty(); });
    QString text = QStringLiteral("Quantity\tx [%1]\tValue\tUnit").arg(ShownUnit(Quantity::Position)) +
                   (governed ? QStringLiteral("\tGoverned by\n") : QStringLiteral("\n"));
    for (const Row& row : rows) {
        text += row.quantity + QLatin1Char('\t') +
                (row.position ? CopiedText(ShownValue(*row.position, Quantity::Position)) : QString()) +
                QLatin1Char('\t') + (row.value ? CopiedText(*row.value) : row.valueText) + QLatin1Char('\t') + row.unit +
                (governed ? QLatin1Char('\t') + row.by : QString()) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace stavon
