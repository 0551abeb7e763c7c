/*
 * Opens and closes the text editors of table cells from code, relying on Qt keeping a cell's open
 * line edit as the index widget of that cell.
 */
#include "app/tablecells.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QTableWidget>

namespace stavon {

void SelectCell(QTableWidget* table, int row, int column)
{
    if (row < 0 || row >= table->rowCount()) return;
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(row, column);
    QTableWidgetItem* item = table->item(row, column);
    // An empty cell or a read-only item still becomes the current cell, but gets no editor.
    if (item == nullptr || !(item->flags() & Qt::ItemIsEditable)) return;
    table->editItem(item);
    if (auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)))) editor->selectAll();
}

void CommitOpenEditor(QTableWidget* table)
{
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) return;
    // Text cells edit in a line edit; the boxes in cells are no editors to commit.
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(current));
    QAbstractItemDelegate* delegate = table->itemDelegateForIndex(current);
    if (editor == nullptr || delegate == nullptr) return;
    // Commit must come before close: the view writes the text into the model on commitData and
    // lets go of the editor on closeEditor.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace stavon
