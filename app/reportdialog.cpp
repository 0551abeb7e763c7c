/*
 * Collects a report's words, paper, result sets and deflection limits. The constructor fills the
 * widgets from the document and the settings, and Settings and ChosenSets read them back on
 * request, also after the dialog has closed. Row n of the list stands for m_choices[n], so the
 * list must not be sorted or filtered on its own. The limits take another way: accept saves them
 * itself once all checks pass.
 */
#include "app/reportdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/deflectionlimitsfields.h"
#include "app/messagebox.h"
#include "document/document.h"

namespace stavon {

// The choices are computed once and the settings copied, so later calls need neither the document
// nor the caller's settings.
ReportDialog::ReportDialog(const Document& document, const ReportSettings& settings, QWidget* parent)
    : QDialog(parent), m_choices(ResultChoices(document.Cases(), document.Combinations())), m_kept(settings)
{
    setWindowTitle(QStringLiteral("Report"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_title = new QLineEdit(settings.title, this);
    m_project = new QLineEdit(settings.project, this);
    m_engineer = new QLineEdit(settings.engineer, this);
    m_title->setObjectName(QStringLiteral("reportTitle"));
    m_project->setObjectName(QStringLiteral("reportProject"));
    m_engineer->setObjectName(QStringLiteral("reportEngineer"));
    form->addRow(QStringLiteral("&Title:"), m_title);
    form->addRow(QStringLiteral("&Project:"), m_project);
    form->addRow(QStringLiteral("&Engineer:"), m_engineer);
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("reportPaper"));
    // Each entry carries its enum value as data, which selects it here and is read back in
    // Settings, so texts and order can change freely.
    m_paper->addItem(QStringLiteral("From the locale"), static_cast<int>(ReportPaper::FromLocale));
    m_paper->addItem(QStringLiteral("A4"), static_cast<int>(ReportPaper::A4));
    m_paper->addItem(QStringLiteral("Letter"), static_cast<int>(ReportPaper::Letter));
    m_paper->setCurrentIndex(m_paper->findData(static_cast<int>(settings.paper)));
    form->addRow(QStringLiteral("P&aper (PDF):"), m_paper);
    layout->addLayout(form);

    auto* label = new QLabel(QStringLiteral("&Result sets to show:"), this);
    m_sets = new QListWidget(this);
    m_sets->setObjectName(QStringLiteral("reportSets"));
    // The buddy lets the label's shortcut, Alt+R, move the focus to the list.
    label->setBuddy(m_sets);
    for (const ResultChoice& choice : m_choices) {
        const QString name = QString::fromStdString(ResultChoiceTitle(document.Cases(), document.Combinations(), choice));
        auto* item = new QListWidgetItem(name, m_sets);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Sets are matched by title, and only those left out are stored, so a new or renamed set
        // starts ticked.
        item->setCheckState(settings.leftOut.contains(name) ? Qt::Unchecked : Qt::Checked);
    }
    layout->addWidget(label);
    layout->addWidget(m_sets);
    layout->addWidget(new QLabel(QStringLiteral("Deflection limits:"), this));
    m_limits = new DeflectionLimitsFields(this);
    layout->addWidget(m_limits);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ReportSettings ReportDialog::Settings() const
{
    // Starting from the copy keeps whatever this dialog does not edit.
    ReportSettings settings = m_kept;
    settings.title = m_title->text();
    settings.project = m_project->text();
    settings.engineer = m_engineer->text();
    settings.paper = static_cast<ReportPaper>(m_paper->currentData().toInt());
    // The sets left out here replace those of the settings; a name the settings left out that
    // this beam has not stays left out for the beams that have it.
    for (int row = 0; row < m_sets->count(); ++row) settings.leftOut.removeAll(m_sets->item(row)->text());
    // With "Wind" and "Snow" left out before, and a beam that has "Wind" ticked and "Dead"
    // unticked, the result is "Snow" and "Dead". Removal is a separate pass because, were two rows
    // to share a title, the second would otherwise erase what the first had just added.
    for (int row = 0; row < m_sets->count(); ++row) {
        if (m_sets->item(row)->checkState() != Qt::Checked) settings.leftOut.append(m_sets->item(row)->text());
    }
    return settings;
}

std::vector<ResultChoice> ReportDialog::ChosenSets() const
{
    std::vector<ResultChoice> chosen;
    for (int row = 0; row < m_sets->count(); ++row) {
        // The row number is the index into m_choices, as the constructor added one item per choice
        // in order.
        if (m_sets->item(row)->checkState() == Qt::Checked) chosen.push_back(m_choices[static_cast<std::size_t>(row)]);
    }
    return chosen;
}

// Runs on OK in place of the base version; each failed check returns early, which leaves the
// dialog open with its entries.
void ReportDialog::accept()
{
    if (ChosenSets().empty()) {
        AfxMessageBox(this, QStringLiteral("Tick at least one result set for the report."));
        m_sets->setFocus();
        return;
    }
    // An empty text means the limits are in order.
    const QString problem = m_limits->Problem();
    if (!problem.isEmpty()) {
        AfxMessageBox(this, problem);
        m_limits->SelectProblemField();
        return;
    }
    // Saved only after both checks and before closing, so a refused OK or a Cancel leaves the
    // stored limits as they were.
    m_limits->Save();
    QDialog::accept();
}

}  // namespace stavon
