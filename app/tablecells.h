#pragma once

class QTableWidget;

namespace stavon {

// Makes a cell of a dialog's table the current one with the keyboard focus, as a refused
// field is selected: a cell with text opens its editor with the whole text selected.
void SelectCell(QTableWidget* table, int row, int column);

// Takes the text of a cell's open editor into its item and closes the editor, so that what
// is typed counts at once (OK, Add, a move), not only once the editor loses the focus.
void CommitOpenEditor(QTableWidget* table);

}  // namespace stavon
