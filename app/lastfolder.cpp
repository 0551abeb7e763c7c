/*
 * Stores a file's folder as an absolute, cleaned path in QSettings and tests it again on reading,
 * since it may have been removed meanwhile.
 */
#include "app/lastfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace stavon {

namespace {

const QString kKey = QStringLiteral("Last Folder");

}  // namespace

QString LastFolder()
{
    const QString folder = QSettings().value(kKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolderOf(const QString& path)
{
    QSettings().setValue(kKey, QDir::cleanPath(QFileInfo(path).absolutePath()));
}

}  // namespace stavon
