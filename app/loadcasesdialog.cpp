/*
 * Edits a copy of the document's case list and gives it back only after OK. Fill writes m_cases
 * into the table; Cases reads the table back over m_cases, which supplies the ids the table does
 * not show, so row n has to stand for m_cases[n]. Add, Delete and Move keep to one sequence:
 * commit the open cell editor, take m_cases from the table, change the vector, refill. On OK the
 * document checks the list, and a refusal leaves the dialog open at the cell to correct.
 */
#include "app/loadcasesdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/dialogflags.h"
#include "app/messagebox.h"
#include "app/tablecells.h"
#include "document/document.h"

namespace stavon {

// The document is held by reference and must outlive the dialog; its cases are copied.
LoadCasesDialog::LoadCasesDialog(const Document& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_cases(document.Cases())
{
    setWindowTitle(QStringLiteral("Load Cases"));
    setWindowFlags(kDialogFlags);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Every load belongs to one case. A variable case may be patterned: "
                                           "applied span by span where it does the most harm."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* middle = new QHBoxLayout;
    layout->addLayout(middle);
    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("cases"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Action"), QStringLiteral("Patterned"), QStringLiteral("Loads")});
    m_table->verticalHeader()->setVisible(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->setMinimumWidth(m_table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 56);
    middle->addWidget(m_table);
    auto* side = new QVBoxLayout;
    middle->addLayout(side);
    m_add = new QPushButton(QStringLiteral("&Add"), this);
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_up = new QPushButton(QStringLiteral("Move &Up"), this);
    m_down = new QPushButton(QStringLiteral("Move Do&wn"), this);
    for (QPushButton* button : {m_add, m_delete, m_up, m_down}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press Add or Delete instead of OK.
        button->setAutoDefault(false);
        side->addWidget(button);
    }
    side->addStretch();
    connect(m_add, &QPushButton::clicked, this, &LoadCasesDialog::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &LoadCasesDialog::OnDelete);
    connect(m_up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { Move(+1); });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoadCasesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because Fill ends in UpdateButtons, which needs the table and the buttons to
    // exist.
    Fill(0);
}

bool LoadCasesDialog::Edit(QWidget* owner, Document* document)
{
    LoadCasesDialog dialog(*document, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    return document->SetCases(dialog.Cases());
}

// Starts from m_cases so that each id stays with its row, then overwrites name, action and pattern
// from the cells. Names lose surrounding blanks here: " Wind " becomes "Wind".
std::vector<LoadCase> LoadCasesDialog::Cases() const
{
    std::vector<LoadCase> cases = m_cases;
    for (int row = 0; row < m_table->rowCount() && row < static_cast<int>(cases.size()); ++row) {
        LoadCase& c = cases[static_cast<std::size_t>(row)];
        c.name = m_table->item(row, NameColumn)->text().trimmed().toStdString();
        const auto* action = qobject_cast<QComboBox*>(m_table->cellWidget(row, ActionColumn));
        // Index 1 means Variable by the order in which Fill adds the entries; the two must change
        // together.
        c.action = action->currentIndex() == 1 ? CaseAction::Variable : CaseAction::Permanent;
        c.pattern = m_table->item(row, PatternColumn)->checkState() == Qt::Checked;
    }
    return cases;
}

void LoadCasesDialog::Fill(int current)
{
    // Going through zero rows deletes the old items and combo boxes before new ones are made.
    m_table->setRowCount(0);
    m_table->setRowCount(static_cast<int>(m_cases.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const LoadCase& c = m_cases[static_cast<std::size_t>(row)];
        m_table->setItem(row, NameColumn, new QTableWidgetItem(QString::fromStdString(c.name)));
        auto* action = new QComboBox(m_table);
        action->addItems({QStringLiteral("Permanent"), QStringLiteral("Variable")});
        action->setCurrentIndex(c.action == CaseAction::Variable ? 1 : 0);
        m_table->setCellWidget(row, ActionColumn, action);
        auto* pattern = new QTableWidgetItem;
        pattern->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        pattern->setCheckState(c.pattern ? Qt::Checked : Qt::Unchecked);
        m_table->setItem(row, PatternColumn, pattern);
        // A case added in this dialog has id -1, which the document does not know, so its count is
        // 0 without asking.
        const std::size_t loads = c.id >= 0 ? m_document.LoadCountOfCase(c.id) : 0;
        auto* count = new QTableWidgetItem(QString::number(loads));
        count->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, LoadsColumn, count);
    }
    m_table->resizeColumnToContents(ActionColumn);
    m_table->resizeColumnToContents(PatternColumn);
    m_table->resizeColumnToContents(LoadsColumn);
    // After the last of three rows is deleted, current is 2 and the clamp selects row 1. An empty
    // table is skipped because clamp needs an upper bound not below the lower one.
    if (m_table->rowCount() > 0) m_table->setCurrentCell(std::clamp(current, 0, m_table->rowCount() - 1), NameColumn);
    UpdateButtons();
}

QString LoadCasesDialog::FreeName() const
{
    const std::vector<LoadCase> cases = Cases();
    // With "Dead" and "Case 3" in the table, n starts at 3, finds that name taken and gives "Case
    // 4". The list is finite, so the loop ends.
    for (int n = static_cast<int>(cases.size()) + 1;; ++n) {
        const std::string name = "Case " + std::to_string(n);
        if (CaseIndexOfName(cases, name) < 0) return QString::fromStdString(name);
    }
}

void LoadCasesDialog::OnAdd()
{
    CommitOpenEditor(m_table);
    const QString name = FreeName();
    m_cases = Cases();
    m_cases.push_back({-1, name.toStdString(), CaseAction::Variable, false});
    Fill(static_cast<int>(m_cases.size()) - 1);
    SelectCell(m_table, m_table->rowCount() - 1, NameColumn);
}

void LoadCasesDialog::OnDelete()
{
    const int row = m_table->currentRow();
    CommitOpenEditor(m_table);
    m_cases = Cases();
    // The last remaining case cannot be deleted. Returning here loses no edit, since m_cases was
    // just read from the table and the two still match.
    if (row < 0 || row >= static_cast<int>(m_cases.size()) || m_cases.size() < 2) return;
    const LoadCase& c = m_cases[static_cast<std::size_t>(row)];
    const std::size_t loads = c.id >= 0 ? m_document.LoadCountOfCase(c.id) : 0;
    if (loads > 0) {
        // Both values go into one arg call, which replaces the markers in a single pass, so a case
        // name containing "%2" is shown as typed.
        const QString text = QStringLiteral("The load case \"%1\" holds %2. Delete the case and its loads?")
                                 .arg(QString::fromStdString(c.name),
                                      loads == 1 ? QStringLiteral("a load") : QStringLiteral("%1 loads").arg(loads));
        if (!AskYesNo(this, text)) return;
    }
    m_cases.erase(m_cases.begin() + row);
    Fill(row);
}

void LoadCasesDialog::Move(int by)
{
    const int row = m_table->currentRow();
    const int to = row + by;
    CommitOpenEditor(m_table);
    m_cases = Cases();
    // Without a current row, row is -1 and Move(+1) gives 0, a valid target, so row needs its own
    // test.
    if (row < 0 || to < 0 || to >= static_cast<int>(m_cases.size())) return;
    std::swap(m_cases[static_cast<std::size_t>(row)], m_cases[static_cast<std::size_t>(to)]);
    Fill(to);
}

void LoadCasesDialog::UpdateButtons()
{
    const int row = m_table->currentRow();
    m_delete->setEnabled(row >= 0 && m_table->rowCount() > 1);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_table->rowCount());
}

void LoadCasesDialog::accept()
{
    CommitOpenEditor(m_table);
    const std::vector<LoadCase> cases = Cases();
    std::size_t at = 0;
    const std::string reason = m_document.CaseListReason(cases, &at);
    if (reason.empty()) {
        m_cases = cases;
        QDialog::accept();
        return;
    }
    AfxMessageBox(this, QString::fromStdString(reason));
    // A patterned permanent case is its pattern's fault; every other refusal its name's.
    const LoadCase& blamed = cases[std::min(at, cases.size() - 1)];
    // The last condition searches only the cases before the refused one: if one of them has the
    // same name, the repeated name is to blame even when the case is also permanent and patterned.
    const bool pattern = !blamed.name.empty() && blamed.action == CaseAction::Permanent && blamed.pattern &&
                         CaseIndexOfName(std::vector<LoadCase>(cases.begin(), cases.begin() + static_cast<long>(at)),
                                         blamed.name) < 0;
    // Of two cases with one name, the one whose name was typed here is to blame: the later
    // one unless it kept its name and the earlier one did not.
    std::size_t row = std::min(at, cases.size() - 1);
    // True when the document holds the same name under the case's id. A new case, with id -1,
    // never counts as having kept its name.
    const auto keptItsName = [this](const LoadCase& c) {
        const long index = CaseIndexOfId(m_document.Cases(), c.id);
        return c.id >= 0 && index >= 0 && m_document.Cases()[static_cast<std::size_t>(index)].name == c.name;
    };
    // If the document holds A and B and the first is renamed to B, a refusal of row 1 meets a case
    // that kept its name; the loop then finds row 0, whose name is the changed one, and selects
    // that instead.
    if (!pattern && !blamed.name.empty() && keptItsName(blamed)) {
        for (std::size_t j = 0; j < row; ++j) {
            if (cases[j].name == blamed.name && !keptItsName(cases[j])) {
                row = j;
                break;
            }
        }
    }
    SelectCell(m_table, static_cast<int>(row), pattern ? PatternColumn : NameColumn);
}

}  // namespace stavon
