/*
 * Holds the two limit fields, fills them from the settings and turns their text back into numbers.
 * Limits reads both texts afresh at each call, and Problem, ProblemField and Save all go through
 * it, so they judge and store what is typed at that moment. Save does not check: call it only when
 * Problem is empty.
 */
#include "app/deflectionlimitsfields.h"

#include <cmath>
#include <limits>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "app/dataexchange.h"
#include "app/deflectionlimitsettings.h"

namespace stavon {

namespace {

bool Acceptable(double limit)
{
    return std::isfinite(limit) && limit > 0.0;
}

}  // namespace

double ReadLimitText(const QString& text)
{
    // Takes unsigned plain decimals only: "300", "312,5", "300." and ".5" match, while "-5", "1e3"
    // and an empty text do not. A comma is a decimal point even before three digits, so "1,000"
    // reads as 1.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return std::numeric_limits<double>::quiet_NaN();
    QString digits = match.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // Digits too many for a double clear ok, and the text then counts as no number.
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

DeflectionLimitsFields::DeflectionLimitsFields(QWidget* parent)
    : QWidget(parent), m_span(new QLineEdit(this)), m_overhang(new QLineEdit(this))
{
    m_span->setObjectName(QStringLiteral("deflectionLimitSpan"));
    m_overhang->setObjectName(QStringLiteral("deflectionLimitOverhang"));
    m_span->setToolTip(QStringLiteral("A span between two supports meets its limit while L/δ is at least this"));
    m_overhang->setToolTip(QStringLiteral("An overhang beyond the outermost support meets its limit while L/δ is at least this"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // "L /" stands in a column of its own before the fields, so that both line up whatever
    // the width of the names before them.
    const auto addLimitRow = [this, layout](const QString& name, QLineEdit* field) {
        auto* label = new QLabel(name, this);
        // The form layout sets no buddy for a row that is itself a layout; without this the &
        // shortcut of the name would not reach the field.
        label->setBuddy(field);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("L /"), this));
        row->addWidget(field, 1);
        layout->addRow(label, row);
    };
    addLimitRow(QStringLiteral("&Spans:"), m_span);
    addLimitRow(QStringLiteral("&Overhangs:"), m_overhang);
    SetLimits(LoadDeflectionLimits());
}

DeflectionLimits DeflectionLimitsFields::Limits() const
{
    return {ReadLimitText(m_span->text()), ReadLimitText(m_overhang->text())};
}

void DeflectionLimitsFields::SetLimits(const DeflectionLimits& limits)
{
    m_span->setText(FormatDialogDouble(limits.span));
    m_overhang->setText(FormatDialogDouble(limits.overhang));
}

QString DeflectionLimitsFields::Problem() const
{
    const DeflectionLimits limits = Limits();
    // NaN fails this test too, so unreadable text and a typed 0 get the same message. The spans
    // come first here and in ProblemField, which keeps the message and the selected field
    // together: with both fields empty, both point at the spans.
    if (!Acceptable(limits.span)) return QStringLiteral("The limit of the spans must be a number greater than 0, as 300 for L/300.");
    if (!Acceptable(limits.overhang)) {
        return QStringLiteral("The limit of the overhangs must be a number greater than 0, as 150 for L/150.");
    }
    return {};
}

QLineEdit* DeflectionLimitsFields::ProblemField() const
{
    const DeflectionLimits limits = Limits();
    if (!Acceptable(limits.span)) return m_span;
    if (!Acceptable(limits.overhang)) return m_overhang;
    return nullptr;
}

void DeflectionLimitsFields::SelectProblemField() const
{
    if (QLineEdit* field = ProblemField()) {
        field->setFocus();
        field->selectAll();
    }
}

void DeflectionLimitsFields::Save() const
{
    SaveDeflectionLimits(Limits());
}

}  // namespace stavon
