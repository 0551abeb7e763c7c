/*
 * Lets the user pick a unit for each quantity, or a preset for all of them, working on a copy of
 * the caller's units. Each choice changes m_units first, and ShowUnits then sets every box from
 * it, so the boxes never hold a state of their own. Box number, m_rows index and position in
 * RowQuantities are the same number throughout. The decimal comma lives only in its check box.
 */
#include "app/unitsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "document/unit.h"

namespace stavon {

namespace {

// A row's words, in the dialog's order.
const char* RowWords(Quantity quantity)
{
    // Length has no case because it has no row; it is set along with Position.
    switch (quantity) {
    case Quantity::Position: return "Positions and lengths:";
    case Quantity::Force: return "Forces:";
    case Quantity::Moment: return "Moments:";
    case Quantity::DistributedLoad: return "Distributed loads:";
    case Quantity::Elasticity: return "Modulus of elasticity E:";
    case Quantity::Inertia: return "Moment of inertia I:";
    case Quantity::Area: return "Axial area A:";
    case Quantity::Displacement: return "Displacements:";
    case Quantity::Slope: return "Slopes:";
    case Quantity::Stiffness: return "Spring stiffness:";
    case Quantity::RotationalStiffness: return "Rotational spring stiffness:";
    default: return "";
    }
}

}  // namespace

// This order decides which box stands for which quantity. The constructor, ShowUnits and
// OnRowChosen each call it anew and index m_rows with it, so it must give the same list every
// time.
std::vector<Quantity> UnitsDialog::RowQuantities()
{
    return {Quantity::Position,     Quantity::Force,     Quantity::Moment,    Quantity::DistributedLoad,
            Quantity::Elasticity,   Quantity::Inertia,   Quantity::Area,      Quantity::Displacement,
            Quantity::Slope,        Quantity::Stiffness, Quantity::RotationalStiffness};
}

UnitsDialog::UnitsDialog(const UnitSystem& units, QWidget* parent) : QDialog(parent), m_units(units)
{
    setWindowTitle(QStringLiteral("Units"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("preset"));
    // The preset's enum value is stored as item data, so boxes are searched by value and the order
    // of the list is free.
    for (const UnitPresetDescription& preset : AllUnitPresets()) {
        m_preset->addItem(QString::fromUtf8(preset.title), static_cast<int>(preset.preset));
    }
    // -1 marks the entry that is no preset; ShowUnits looks for it and OnPresetChosen tests for
    // it.
    m_preset->addItem(QStringLiteral("Custom"), -1);
    form->addRow(QStringLiteral("&Units:"), m_preset);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex calls in
    // ShowUnits do not come back here.
    connect(m_preset, &QComboBox::activated, this, &UnitsDialog::OnPresetChosen);

    const std::vector<Quantity> quantities = RowQuantities();
    for (std::size_t row = 0; row < quantities.size(); ++row) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(QuantityKey(quantities[row])));
        // The symbol is what the user reads; the plain name is the key by which ShowUnits finds
        // the entry and OnRowChosen finds the unit again.
        for (const Unit* unit : UnitsOf(DimensionOf(quantities[row]))) {
            box->addItem(QString::fromUtf8(unit->symbol), QString::fromLatin1(unit->plain));
        }
        form->addRow(QString::fromLatin1(RowWords(quantities[row])), box);
        // The row is captured by value, as the loop variable is gone by the time the user chooses.
        connect(box, &QComboBox::activated, this, [this, row](int index) { OnRowChosen(static_cast<int>(row), index); });
        m_rows.push_back(box);
    }
    auto* note = new QLabel(QStringLiteral("The beam and its file keep kN and m: the units only change what you "
                                           "read and type. A number may always be typed with its unit, \"300 mm\"."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_decimalComma = new QCheckBox(QStringLiteral("&Decimal comma in copied and exported numbers"), this);
    m_decimalComma->setObjectName(QStringLiteral("decimalComma"));
    m_decimalComma->setToolTip(QStringLiteral("Copied numbers read 2,5 for 2.5; a CSV file then separates its "
                                              "fields with semicolons."));
    layout->addWidget(m_decimalComma);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Must come last, once m_preset and all of m_rows exist, because it sets every one of them.
    ShowUnits();
}

void UnitsDialog::SetDecimalComma(bool comma)
{
    m_decimalComma->setChecked(comma);
}

bool UnitsDialog::DecimalComma() const
{
    return m_decimalComma->isChecked();
}

void UnitsDialog::ShowUnits()
{
    m_showing = true;
    // With no matching preset the search is for -1 and lands on "Custom"; a set changed row by row
    // until it equals a preset shows that preset's title.
    const std::optional<UnitPreset> preset = m_units.MatchingPreset();
    m_preset->setCurrentIndex(m_preset->findData(preset ? static_cast<int>(*preset) : -1));
    const std::vector<Quantity> quantities = RowQuantities();
    for (std::size_t row = 0; row < quantities.size(); ++row) {
        // findData returns -1 for a name the box does not list, which leaves the box without a
        // selection.
        m_rows[row]->setCurrentIndex(m_rows[row]->findData(QString::fromLatin1(m_units.Of(quantities[row]).plain)));
    }
    m_showing = false;
}

void UnitsDialog::OnPresetChosen(int index)
{
    const int preset = m_preset->itemData(index).toInt();
    if (preset < 0) return;  // "Custom" keeps the rows as they are
    // Replaces the whole unit system, so earlier choices in single rows are dropped.
    m_units = UnitSystem::OfPreset(static_cast<UnitPreset>(preset));
    ShowUnits();
}

void UnitsDialog::OnRowChosen(int row, int index)
{
    if (m_showing) return;
    const Unit* unit = UnitByPlainName(m_rows[static_cast<std::size_t>(row)]->itemData(index).toString().toStdString());
    // A name that belongs to no unit leaves m_units as it was.
    if (unit == nullptr) return;
    const Quantity quantity = RowQuantities()[static_cast<std::size_t>(row)];
    m_units.Set(quantity, *unit);
    // The first row speaks for both quantities: choosing mm there sets Position and Length to mm,
    // and without this line lengths would keep their former unit.
    if (quantity == Quantity::Position) m_units.Set(Quantity::Length, *unit);
    ShowUnits();
}

}  // namespace stavon
