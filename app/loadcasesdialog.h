#pragma once

#include <vector>

#include <QDialog>

#include "document/loadcases.h"

class QPushButton;
class QTableWidget;

namespace stavon {

class Document;

// Edit > Load Cases: the beam's cases in a table (name, action, patterned, how many loads
// each holds) with Add, Delete, Move Up and Move Down. Nothing changes the beam before OK;
// OK hands the whole list to the document as one step of the history (Document::SetCases),
// so that one OK is one undo and two cases may swap their names. A refused entry (an empty
// or repeated name, a patterned permanent case) keeps the dialog open with its cell
// selected. Deleting a case that holds loads asks first.
class LoadCasesDialog : public QDialog {
    Q_OBJECT

public:
    LoadCasesDialog(const Document& document, QWidget* parent = nullptr);

    // Shows the dialog for the document and, after OK, takes the list. True when the beam
    // changed.
    static bool Edit(QWidget* owner, Document* document);

    // The list as the table holds it (a new case with id -1).
    std::vector<LoadCase> Cases() const;

    // The parts, for tests.
    QTableWidget* Table() const { return m_table; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }

    // The table's columns.
    enum Column { NameColumn, ActionColumn, PatternColumn, LoadsColumn };

    void accept() override;

private:
    void Fill(int current);
    void OnAdd();
    void OnDelete();
    void Move(int by);
    void UpdateButtons();
    // A name no case of the table has: "Case 2", "Case 3", ...
    QString FreeName() const;

    const Document& m_document;
    std::vector<LoadCase> m_cases;  // as last read from the table
    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
};

}  // namespace stavon
