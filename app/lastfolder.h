#pragma once

#include <QString>

namespace stavon {

// The folder of the file last opened or saved, kept in the program's settings under
// "Last Folder", where the Open and Save As dialogs start. Empty when there is none yet or
// it has gone.
QString LastFolder();
// Remembers the folder of the file at path.
void RememberFolderOf(const QString& path);

}  // namespace stavon
