/*
 * Lets other programs on the session bus have documents made here, and keeps the activation file
 * by which the bus can start this program. Once Register has succeeded, a remote CreateDocument
 * call puts the caller's bus name on the watcher's list and passes it to the create callback. When
 * that caller leaves the bus, the released callback gets the same name.
 */
#include "app/automationserver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace stavon {

AutomationServer::AutomationServer(std::function<QString(const QString&)> create,
                                   std::function<void(const QString&)> released, QObject* parent)
    : QObject(parent), m_create(std::move(create)), m_released(std::move(released))
{
    m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // The name comes off the watch list before the callback runs, so a caller is reported once
    // however many documents it had made.
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& client) {
        m_watcher.removeWatchedService(client);
        if (m_released) m_released(client);
    });
}

AutomationServer::~AutomationServer()
{
    if (!m_registered) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromLatin1(kAutomationService));
    bus.unregisterObject(QString::fromLatin1(kAutomationPath));
}

bool AutomationServer::Register()
{
    if (m_registered) return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object goes up before the name, so a client that sees the name finds the object already
    // there.
    if (!bus.registerObject(QString::fromLatin1(kAutomationPath), this, QDBusConnection::ExportScriptableSlots)) {
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(kAutomationService))) {
        bus.unregisterObject(QString::fromLatin1(kAutomationPath));
        return false;
    }
    m_watcher.setConnection(bus);
    m_registered = true;
    return true;
}

QString AutomationServer::CreateDocument()
{
    QString client;
    if (calledFromDBus()) {
        client = message().service();
        if (client == connection().baseService()) {
            client.clear();  // a call of the program to itself
        } else if (!m_watcher.watchedServices().contains(client)) {
            m_watcher.addWatchedService(client);
        }
    }
    return m_create ? m_create(client) : QString();
}

QString AutomationServer::ActivationFilePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + QStringLiteral("/dbus-1/services/") + QString::fromLatin1(kAutomationService) +
           QStringLiteral(".service");
}

QString AutomationServer::ActivationFileText(const QString& executable)
{
    QString quoted = executable;
    // Backslashes are doubled first; in the other order, the backslash put before a quote would
    // itself be doubled and the quote would end the string.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=\"%2\" -Automation\n")
        .arg(QString::fromLatin1(kAutomationService), quoted);
}

bool AutomationServer::UpdateRegistry(const QString& executable)
{
    const QString path = ActivationFilePath();
    const QByteArray text = ActivationFileText(executable).toUtf8();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // The text goes to a temporary file that replaces the old one only in commit, which also
    // returns false after a failed write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text);
    return file.commit();
}

}  // namespace stavon
