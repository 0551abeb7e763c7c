#pragma once

#include <vector>

#include <QDialog>

#include "document/unitsystem.h"

class QCheckBox;
class QComboBox;

namespace stavon {

// View > Units: the units in which the window shows numbers and reads typed ones. A preset
// sets every row at once; a row changed on its own makes the set "Custom". The beam and its
// file are not touched: they keep the model's units. Below the units, whether copied and
// exported numbers take a decimal comma.
class UnitsDialog : public QDialog {
    Q_OBJECT

public:
    explicit UnitsDialog(const UnitSystem& units, QWidget* parent = nullptr);

    // The units chosen (on OK).
    UnitSystem Units() const { return m_units; }
    // The decimal comma in copied and exported numbers: shown checked or not, and as chosen.
    void SetDecimalComma(bool comma);
    bool DecimalComma() const;

    // The preset box and the box of a row (for tests): rows in the order of RowQuantities.
    QComboBox* PresetBox() const { return m_preset; }
    QComboBox* RowBox(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    QCheckBox* DecimalCommaBox() const { return m_decimalComma; }
    // The quantity each row sets first; the first row sets positions and lengths together.
    static std::vector<Quantity> RowQuantities();

private:
    void ShowUnits();
    void OnPresetChosen(int index);
    void OnRowChosen(int row, int index);

    UnitSystem m_units;
    QComboBox* m_preset = nullptr;
    std::vector<QComboBox*> m_rows;
    QCheckBox* m_decimalComma = nullptr;
    bool m_showing = false;
};

}  // namespace stavon
