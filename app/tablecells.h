#pragma once

class QTableWidget;

namespace stavon {

// Makes a cell of a dialog's table the current one with the keyboard focus, as a refused
// field is selected: a cell with text opens its editor with the whole text selected.
void SelectCell(QTableWidget* table, int row, int column);

}  // namespace stavon
