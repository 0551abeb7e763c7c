#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace stavon::test {

// Sends the program's settings (the recent-file list) and data files (the D-Bus activation
// file) to folders below home, so that a test or benchmark run never touches the user's.
// Call before the application object is created.
inline void UsePrivateUserFolders(const QString& home)
{
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + QStringLiteral("/config"));
}

}  // namespace stavon::test
