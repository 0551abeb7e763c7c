#pragma once

#include <vector>

#include <QDialog>

#include "document/loadcases.h"

class QComboBox;
class QLineEdit;

namespace stavon {

// What a generator of the Combinations dialog asks before it writes its rows: for EN 1990
// the combination factor psi0 of each variable case (0.7 unless typed otherwise, a number
// from 0 to 1), for ASCE 7 which variable case is the live load L. A refused psi0 keeps the
// dialog open with its field selected.
class GenerateCombinationsDialog : public QDialog {
    Q_OBJECT

public:
    enum class Rules { Eurocode, Asce };

    GenerateCombinationsDialog(const std::vector<LoadCase>& cases, Rules rules, QWidget* parent = nullptr);

    // Asks and, after OK, gives the rows in *rows. EN 1990 without a variable case says so
    // and asks nothing. False after Cancel.
    static bool Ask(QWidget* owner, const std::vector<LoadCase>& cases, Rules rules, std::vector<Combination>* rows);

    // The rows for what the dialog holds (after OK).
    std::vector<Combination> Rows() const;

    // The parts, for tests: the psi0 field of each variable case in case order, the box of L.
    const std::vector<QLineEdit*>& Psi0Fields() const { return m_psi0; }
    QComboBox* LiveBox() const { return m_live; }

    void accept() override;

private:
    const std::vector<LoadCase>& m_cases;
    Rules m_rules;
    std::vector<std::size_t> m_variable;  // the indices of the variable cases
    std::vector<QLineEdit*> m_psi0;
    std::vector<double> m_psi0Values;  // per case, read on OK
    QComboBox* m_live = nullptr;
};

}  // namespace stavon
