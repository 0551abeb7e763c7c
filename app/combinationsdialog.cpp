/*
 * Edits a copy of the document's load combinations in a table and hands the result back only after
 * OK. The constructor turns each combination into a Row of texts, and Fill rebuilds the table from
 * m_rows. While the user types, the table is ahead of m_rows, so each command that changes the
 * rows first commits the open cell editor, reads the table back with ReadRows, alters m_rows and
 * calls Fill again. accept turns the texts into numbers, lets the document judge the list, and
 * stores it for Edit to apply.
 */
#include "app/combinationsdialog.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/dataexchange.h"
#include "app/dialogflags.h"
#include "app/generatecombinationsdialog.h"
#include "app/messagebox.h"
#include "app/tablecells.h"
#include "document/document.h"
#include "document/quantitytext.h"

namespace stavon {

// The document is kept by reference and must outlive the dialog. Its case list fixes the columns
// here, and RowOf, ReadRows and accept all take factor k to belong to Cases()[k], so the cases
// must not change while the dialog is open.
CombinationsDialog::CombinationsDialog(const Document& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setWindowTitle(QStringLiteral("Combinations"));
    setWindowFlags(kDialogFlags);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Each combination is a factored sum of the load cases. A factor is a "
                                           "number without a unit; 0 or an empty cell leaves the case out."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* middle = new QHBoxLayout;
    layout->addLayout(middle);
    const auto& cases = document.Cases();
    // With three load cases this makes 2 + 3 = 5 columns. The rows come later, from Fill.
    m_table = new QTableWidget(0, FirstFactorColumn + static_cast<int>(cases.size()), this);
    m_table->setObjectName(QStringLiteral("combinations"));
    QStringList headers{QStringLiteral("Name"), QStringLiteral("State")};
    for (const LoadCase& c : cases) headers << QString::fromStdString(c.name);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->setVisible(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    const int digit = m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_table->setColumnWidth(NameColumn, digit * 22);
    for (int column = FirstFactorColumn; column < m_table->columnCount(); ++column) {
        // A factor column fits its case name plus three digits, but is never set narrower than
        // eight digits: with digits 7 pixels wide, a name of 60 pixels gives 81, one of 20 gives
        // 56.
        const int header = m_table->fontMetrics().horizontalAdvance(headers[column]) + digit * 3;
        m_table->setColumnWidth(column, std::max(digit * 8, header));
    }
    // The name takes what the table has over, so that no empty band stays at its right.
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    int width = m_table->frameWidth() * 2 + digit * 8;  // the state column
    for (int column = 0; column < m_table->columnCount(); ++column) width += m_table->columnWidth(column);
    // The cap of 110 digit widths keeps many load cases from forcing a very wide dialog; the table
    // scrolls instead.
    m_table->setMinimumWidth(std::min(width + digit * 2, digit * 110));
    m_table->setMinimumHeight(m_table->fontMetrics().height() * 14);
    middle->addWidget(m_table);
    auto* side = new QVBoxLayout;
    middle->addLayout(side);
    m_add = new QPushButton(QStringLiteral("&Add"), this);
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_up = new QPushButton(QStringLiteral("Move &Up"), this);
    m_down = new QPushButton(QStringLiteral("Move Do&wn"), this);
    m_eurocode = new QPushButton(QStringLiteral("&EN 1990..."), this);
    m_asce = new QPushButton(QStringLiteral("A&SCE 7..."), this);
    m_eurocode->setToolTip(QStringLiteral("Adds the rows of EN 1990, 6.10 (STR), and the characteristic SLS rows"));
    m_asce->setToolTip(QStringLiteral("Adds the ASCE 7 strength design rows 1.4D and 1.2D + 1.6L"));
    for (QPushButton* button : {m_add, m_delete, m_up, m_down}) {
        // Push buttons in a dialog are auto-default, so Enter would click whichever of them had
        // the focus instead of OK.
        button->setAutoDefault(false);
        side->addWidget(button);
    }
    side->addSpacing(digit * 2);
    side->addWidget(new QLabel(QStringLiteral("Generate:"), this));
    for (QPushButton* button : {m_eurocode, m_asce}) {
        button->setAutoDefault(false);
        side->addWidget(button);
    }
    side->addStretch();
    connect(m_add, &QPushButton::clicked, this, &CombinationsDialog::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CombinationsDialog::OnDelete);
    connect(m_up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { Move(+1); });
    connect(m_eurocode, &QPushButton::clicked, this, [this] { Generate(true); });
    connect(m_asce, &QPushButton::clicked, this, [this] { Generate(false); });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CombinationsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Fill needs the buttons, because it ends in UpdateButtons; that is why the rows are loaded
    // last.
    for (const Combination& combination : document.Combinations()) m_rows.push_back(RowOf(combination));
    Fill(0);
}

// The dialog sees the document as const, so the only change is the single SetCombinations call
// after OK. Its result is passed on, so an OK that leaves the beam as it was can still return
// false.
bool CombinationsDialog::Edit(QWidget* owner, Document* document)
{
    CombinationsDialog dialog(*document, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    return document->SetCombinations(dialog.Combinations());
}

CombinationsDialog::Row CombinationsDialog::RowOf(const Combination& combination) const
{
    Row row{QString::fromStdString(combination.name), combination.state, {}};
    // Factors are looked up by case id and laid out in case order, whatever order the combination
    // stores them in, so every row gets exactly one text per case.
    for (const LoadCase& c : m_document.Cases()) row.factors.push_back(FormatDialogDouble(combination.FactorOf(c.id)));
    return row;
}

// Rebuilds the whole table from m_rows and makes the row current selectable. Texts typed since the
// last ReadRows are lost, so callers read the table first.
void CombinationsDialog::Fill(int current)
{
    // Dropping to zero rows discards the old items and state boxes before the new rows are made.
    m_table->setRowCount(0);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        m_table->setItem(r, NameColumn, new QTableWidgetItem(row.name));
        auto* state = new QComboBox(m_table);
        state->addItems({QStringLiteral("ULS"), QStringLiteral("SLS")});
        state->setCurrentIndex(row.state == LimitState::SLS ? 1 : 0);
        m_table->setCellWidget(r, StateColumn, state);
        for (std::size_t k = 0; k < row.factors.size(); ++k) {
            auto* factor = new QTableWidgetItem(row.factors[k]);
            factor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, FirstFactorColumn + static_cast<int>(k), factor);
        }
    }
    m_table->resizeColumnToContents(StateColumn);
    // The clamp serves callers whose row is gone: deleting row 2 of three leaves rows 0 and 1, and
    // row 1 is selected. An empty table is skipped, as the clamp's upper bound would be -1.
    if (m_table->rowCount() > 0) m_table->setCurrentCell(std::clamp(current, 0, m_table->rowCount() - 1), NameColumn);
    // Called directly because an empty table has no cell made current above, yet its buttons must
    // still be disabled.
    UpdateButtons();
}

// Copies the table back into rows. Items are used without a null check, which holds because Fill
// creates one for every name and factor cell; a Row with fewer factors than there are cases would
// break this. Text in an open editor is not in its item yet, so callers commit it first.
std::vector<CombinationsDialog::Row> CombinationsDialog::ReadRows() const
{
    std::vector<Row> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        Row row;
        row.name = m_table->item(r, NameColumn)->text();
        // The state lives in a combo box set as cell widget, not in an item; index 1 is SLS, as in
        // Fill.
        const auto* state = qobject_cast<QComboBox*>(m_table->cellWidget(r, StateColumn));
        row.state = state->currentIndex() == 1 ? LimitState::SLS : LimitState::ULS;
        for (int column = FirstFactorColumn; column < m_table->columnCount(); ++column) {
            row.factors.push_back(m_table->item(r, column)->text());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CombinationsDialog::OnAdd()
{
    CommitOpenEditor(m_table);
    m_rows = ReadRows();
    // A new row is ULS and counts every load case once, with factor 1.
    Row row{QString(), LimitState::ULS, std::vector<QString>(m_document.Cases().size(), QStringLiteral("1"))};
    // Numbering starts at the row count plus one and climbs past names in use: with "Combination
    // 1" and "Combination 3" present, 3 is tried and taken, so the row becomes "Combination 4".
    // Names are compared trimmed because accept trims them too.
    for (int n = static_cast<int>(m_rows.size()) + 1;; ++n) {
        row.name = QStringLiteral("Combination %1").arg(n);
        if (std::none_of(m_rows.begin(), m_rows.end(), [&](const Row& other) { return other.name.trimmed() == row.name; })) break;
    }
    m_rows.push_back(row);
    Fill(static_cast<int>(m_rows.size()) - 1);
    SelectCell(m_table, m_table->rowCount() - 1, NameColumn);
}

void CombinationsDialog::OnDelete()
{
    const int r = m_table->currentRow();
    CommitOpenEditor(m_table);
    m_rows = ReadRows();
    if (r < 0 || r >= static_cast<int>(m_rows.size())) return;
    m_rows.erase(m_rows.begin() + r);
    // The same index now names the row that followed the deleted one, or, through the clamp in
    // Fill, the new last row.
    Fill(r);
}

void CombinationsDialog::Move(int by)
{
    const int r = m_table->currentRow();
    const int to = r + by;
    CommitOpenEditor(m_table);
    m_rows = ReadRows();
    // The test of r is needed besides those of to: with no current row, r is -1 and a move down
    // gives to = 0, which would pass as a valid target.
    if (r < 0 || to < 0 || to >= static_cast<int>(m_rows.size())) return;
    // by is -1 or +1, so exchanging the two neighbours is the whole move; name, state and unread
    // factor texts travel together.
    std::swap(m_rows[static_cast<std::size_t>(r)], m_rows[static_cast<std::size_t>(to)]);
    Fill(to);
}

void CombinationsDialog::Generate(bool eurocode)
{
    std::vector<Combination> generated;
    // The question comes before anything is touched, so cancelling it leaves the table and m_rows
    // as they were.
    if (!GenerateCombinationsDialog::Ask(this, m_document.Cases(),
                                         eurocode ? GenerateCombinationsDialog::Rules::Eurocode
                                                  : GenerateCombinationsDialog::Rules::Asce,
                                         &generated)) {
        return;
    }
    CommitOpenEditor(m_table);
    m_rows = ReadRows();
    int last = -1;
    for (const Combination& combination : generated) {
        Row row = RowOf(combination);
        // The search also covers rows appended earlier in this loop. With rows A and B and
        // generated B and C, B is overwritten in place, losing its typed factors and state, C is
        // appended, and last ends at 2.
        const auto same = std::find_if(m_rows.begin(), m_rows.end(),
                                       [&](const Row& other) { return other.name.trimmed() == row.name; });
        if (same != m_rows.end()) {
            *same = std::move(row);
            last = static_cast<int>(same - m_rows.begin());
        } else {
            m_rows.push_back(std::move(row));
            last = static_cast<int>(m_rows.size()) - 1;
        }
    }
    // If nothing was generated, last is still -1 and Fill selects the first row, if there is one.
    Fill(last);
}

void CombinationsDialog::UpdateButtons()
{
    // currentRow is -1 when no cell is current, which disables all three buttons. Of three rows,
    // row 0 can only move down and row 2 only up.
    const int r = m_table->currentRow();
    m_delete->setEnabled(r >= 0);
    m_up->setEnabled(r > 0);
    m_down->setEnabled(r >= 0 && r + 1 < m_table->rowCount());
}

// Works in two passes: each factor text is read first, stopping at the first one that is no
// number, and then the document checks the list as a whole. Any refusal returns before m_accepted
// is set, so the dialog stays open and the typed texts stay in the table.
void CombinationsDialog::accept()
{
    CommitOpenEditor(m_table);
    const std::vector<Row> rows = ReadRows();
    const auto& cases = m_document.Cases();
    std::vector<Combination> combinations;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Combination combination{rows[r].name.trimmed().toStdString(), rows[r].state, {}};
        for (std::size_t k = 0; k < rows[r].factors.size() && k < cases.size(); ++k) {
            const QString text = rows[r].factors[k].trimmed();
            double factor = 0.0;
            if (!text.isEmpty()) {
                const QuantityReading reading = ReadPlainNumber(text.toStdString());
                if (!reading.ok) {
                    AfxMessageBox(this, QString::fromStdString(reading.message));
                    SelectCell(m_table, static_cast<int>(r), FirstFactorColumn + static_cast<int>(k));
                    return;
                }
                factor = reading.value;
            }
            if (!std::isfinite(factor)) {
                // Appended directly, so that the value stays in the list for CombinationListReason
                // to refuse and for the search below to find its column.
                combination.factors.emplace_back(cases[k].id, factor);  // for the document's words
            } else {
                combination.SetFactor(cases[k].id, factor);
            }
        }
        combinations.push_back(std::move(combination));
    }
    // One combination is built per table row, so the index reported in at is also the row to
    // select.
    std::size_t at = 0;
    const std::string reason = m_document.CombinationListReason(combinations, &at);
    if (!reason.empty()) {
        AfxMessageBox(this, QString::fromStdString(reason));
        // A factor that is not finite is its cell's fault; every other refusal the name's.
        int column = NameColumn;
        const Combination& blamed = combinations[at];
        if (!blamed.name.empty()) {
            for (const auto& [id, factor] : blamed.factors) {
                if (!std::isfinite(factor)) {
                    // The factor holds a case id, not a column: a fault in the case at index 2
                    // selects column 2 + 2 = 4.
                    column = FirstFactorColumn + static_cast<int>(CaseIndexOfId(cases, id));
                    break;
                }
            }
        }
        // A repeated name is checked before the factors: blame it when the name is the fault.
        if (column != NameColumn) {
            // Only rows above are compared: if row 2 is refused and row 0 has the same name, the
            // name cell is selected even when row 2 also holds a factor that is not finite.
            for (std::size_t r = 0; r < at; ++r) {
                if (combinations[r].name == blamed.name) column = NameColumn;
            }
        }
        SelectCell(m_table, static_cast<int>(at), column);
        return;
    }
    // Stored before the dialog closes, since Edit reads Combinations() as soon as exec returns.
    m_accepted = std::move(combinations);
    QDialog::accept();
}

}  // namespace stavon
