#include "app/tablecells.h"

#include <QLineEdit>
#include <QTableWidget>

namespace stavon {

void SelectCell(QTableWidget* table, int row, int column)
{
    if (row < 0 || row >= table->rowCount()) return;
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(row, column);
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr || !(item->flags() & Qt::ItemIsEditable)) return;
    table->editItem(item);
    if (auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)))) editor->selectAll();
}

}  // namespace stavon
