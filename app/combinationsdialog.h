#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "document/loadcases.h"

class QPushButton;
class QTableWidget;

namespace stavon {

class Document;

// Edit > Combinations: a table with one row per combination and, after its name and its
// state (ULS or SLS), one column per load case holding the case's factor, a number without
// a unit typed as in the other dialogs (a comma may be the decimal point; an empty cell is
// 0, leaving the case out). Add, Delete, Move Up, Move Down, and the generators "EN 1990..."
// and "ASCE 7..." (GenerateCombinationsDialog), whose rows replace rows of the same name
// and are appended otherwise. Nothing changes the beam before OK; OK hands the whole table
// to the document as one step of the history (Document::SetCombinations). A refused cell
// (a text that is no number, a factor that is not finite, an empty or repeated name) keeps
// the dialog open with the cell selected.
class CombinationsDialog : public QDialog {
    Q_OBJECT

public:
    CombinationsDialog(const Document& document, QWidget* parent = nullptr);

    // Shows the dialog for the document and, after OK, takes the table. True when the beam
    // changed.
    static bool Edit(QWidget* owner, Document* document);

    // The combinations read on OK.
    const std::vector<Combination>& Combinations() const { return m_accepted; }

    // The parts, for tests.
    QTableWidget* Table() const { return m_table; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }
    QPushButton* EurocodeButton() const { return m_eurocode; }
    QPushButton* AsceButton() const { return m_asce; }

    // The table's columns: the name, the state, then the factor of each case in order.
    enum Column { NameColumn, StateColumn, FirstFactorColumn };

    void accept() override;

private:
    // A row as typed: the factors as texts, so that a text not yet read survives a move.
    struct Row {
        QString name;
        LimitState state = LimitState::ULS;
        std::vector<QString> factors;  // one per case
    };

    void Fill(int current);
    std::vector<Row> ReadRows() const;
    Row RowOf(const Combination& combination) const;
    void OnAdd();
    void OnDelete();
    void Move(int by);
    void Generate(bool eurocode);
    void UpdateButtons();

    const Document& m_document;
    std::vector<Row> m_rows;
    std::vector<Combination> m_accepted;
    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_eurocode = nullptr;
    QPushButton* m_asce = nullptr;
};

}  // namespace stavon
