/*
 * Collects the few choices a combination rule set needs and passes them with the load cases to the
 * matching generator. Ask runs the whole exchange: it builds the dialog, waits for OK and takes
 * Rows. On OK, accept checks the typed factors and stores them by case index, and Rows reads those
 * stored values, not the fields. The list of variable cases links the position of a field to the
 * index of its case.
 */
#include "app/generatecombinationsdialog.h"

#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dataexchange.h"
#include "app/dialogflags.h"
#include "app/messagebox.h"
#include "document/combinationgenerators.h"
#include "document/quantitytext.h"

namespace stavon {

namespace {

// Fills both the fields and the stored values, so Rows gives the same default before OK has been
// pressed.
constexpr double kDefaultPsi0 = 0.7;

}  // namespace

// The dialog keeps a reference to cases, so the caller's list must outlive it. m_psi0Values has an
// entry per case, permanent ones included; those are never overwritten and keep the default.
GenerateCombinationsDialog::GenerateCombinationsDialog(const std::vector<LoadCase>& cases, Rules rules, QWidget* parent)
    : QDialog(parent), m_cases(cases), m_rules(rules), m_psi0Values(cases.size(), kDefaultPsi0)
{
    setWindowFlags(kDialogFlags);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        // Cases that are permanent, variable, permanent, variable give {1, 3}.
        if (cases[k].action == CaseAction::Variable) m_variable.push_back(k);
    }
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    if (rules == Rules::Eurocode) {
        setWindowTitle(QStringLiteral("EN 1990 Combinations"));
        note->setText(QStringLiteral(
            "For each variable case as the leading one: \"ULS\" with the permanent cases 1.35, the leading case 1.5 "
            "and the others 1.5 \u03c8\u2080; \"ULS (G favourable)\" with the permanent cases 1.00; \"SLS\" "
            "(characteristic) with the permanent cases and the leading case 1.0 and the others \u03c8\u2080."));
        for (std::size_t k : m_variable) {
            auto* field = new QLineEdit(FormatDialogDouble(kDefaultPsi0), this);
            // The number in the object name is the case index, not the row of the form.
            field->setObjectName(QStringLiteral("psi0 %1").arg(k));
            form->addRow(QStringLiteral("\u03c8\u2080 of \"%1\":").arg(QString::fromStdString(cases[k].name)), field);
            m_psi0.push_back(field);
        }
    } else {
        setWindowTitle(QStringLiteral("ASCE 7 Combinations"));
        note->setText(QStringLiteral("Strength design: \"1.4D\" with the permanent cases 1.4, and \"1.2D\u00a0+\u00a01.6L\" "
                                     "with the permanent cases 1.2, the live load L 1.6 and the other variable "
                                     "cases 0.5."));
        m_live = new QComboBox(this);
        m_live->setObjectName(QStringLiteral("live"));
        // The case index travels as the item's data, because the position in the box counts
        // variable cases only.
        for (std::size_t k : m_variable) m_live->addItem(QString::fromStdString(cases[k].name), static_cast<int>(k));
        // The placeholder carries -1 because an empty box would give no data, which toInt reads as
        // 0, the index of the first case.
        if (m_variable.empty()) m_live->addItem(QStringLiteral("(no variable case)"), -1);
        m_live->setEnabled(!m_variable.empty());
        form->addRow(QStringLiteral("&Live load L:"), m_live);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GenerateCombinationsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
}

bool GenerateCombinationsDialog::Ask(QWidget* owner, const std::vector<LoadCase>& cases, Rules rules,
                                     std::vector<Combination>* rows)
{
    // Tested before a dialog is built. The ASCE 7 rules go on without a variable case and show the
    // placeholder instead.
    if (rules == Rules::Eurocode &&
        std::none_of(cases.begin(), cases.end(), [](const LoadCase& c) { return c.action == CaseAction::Variable; })) {
        AfxMessageBox(owner, QStringLiteral("The EN 1990 combinations lead with a variable load case, and the beam "
                                            "has none. Make a case variable in Edit > Load Cases first."));
        return false;
    }
    GenerateCombinationsDialog dialog(cases, rules, owner);
    // Cancel leaves *rows untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    *rows = dialog.Rows();
    return true;
}

std::vector<Combination> GenerateCombinationsDialog::Rows() const
{
    // The Eurocode branch has to return first, since m_live is created only for the ASCE 7 rules.
    if (m_rules == Rules::Eurocode) return Eurocode1990Combinations(m_cases, m_psi0Values);
    const int live = m_live->currentData().toInt();
    // The placeholder's -1 becomes the number of cases, one past the last index, so it matches no
    // case.
    return Asce7Combinations(m_cases, live < 0 ? m_cases.size() : static_cast<std::size_t>(live));
}

// Stops at the first refused field and keeps the dialog open. Fields before it are already stored,
// which does no harm: the next OK reads them again from the start. Under ASCE 7 there are no
// fields and the dialog closes at once.
void GenerateCombinationsDialog::accept()
{
    for (std::size_t i = 0; i < m_psi0.size(); ++i) {
        const QuantityReading reading = ReadPlainNumber(m_psi0[i]->text().toStdString());
        // The finite test is needed beside the range, because NaN compares false with both limits.
        // Exactly 0 and 1 are accepted.
        if (!reading.ok || !std::isfinite(reading.value) || reading.value < 0.0 || reading.value > 1.0) {
            AfxMessageBox(this, QStringLiteral("Enter \u03c8\u2080 as a number from 0 to 1."));
            m_psi0[i]->setFocus(Qt::OtherFocusReason);
            m_psi0[i]->selectAll();
            return;
        }
        // With variable cases {1, 3}, the second field (i = 1) writes entry 3.
        m_psi0Values[m_variable[i]] = reading.value;
    }
    QDialog::accept();
}

}  // namespace stavon
