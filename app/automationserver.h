#pragma once

#include <functional>

#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>

namespace stavon {

// The bus name, object path and interface under which the program serves automation
// clients on the session bus.
inline constexpr const char* kAutomationService = "Stavon.System";
inline constexpr const char* kAutomationPath = "/Factory";
inline constexpr const char* kAutomationInterface = "Stavon.System.Factory";

// The class factory for automation clients: one call, CreateDocument, makes a new beam of
// 10 m for the caller. The server watches its callers and reports each one that leaves the
// bus, so that the documents made for it can be released.
class AutomationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Stavon.System.Factory")

public:
    // create makes a document for the client (its unique bus name, empty for a call from
    // within the program) and returns its title; released is told when a client has left.
    AutomationServer(std::function<QString(const QString& client)> create,
                     std::function<void(const QString& client)> released, QObject* parent = nullptr);
    ~AutomationServer() override;

    // Offers the factory on the session bus. False when there is no session bus or another
    // program holds the name; the program runs on without automation then.
    bool Register();
    bool IsRegistered() const { return m_registered; }

    // The D-Bus activation file that lets the bus start the program for a client:
    // <user data folder>/dbus-1/services/Stavon.System.service.
    static QString ActivationFilePath();
    // Its contents for the program at executable, started with "-Automation".
    static QString ActivationFileText(const QString& executable);
    // Writes the file unless it already holds that text. False when it cannot be written.
    static bool UpdateRegistry(const QString& executable);

public slots:
    // Creates a new beam document for the caller and returns its title.
    Q_SCRIPTABLE QString CreateDocument();

private:
    std::function<QString(const QString&)> m_create;
    std::function<void(const QString&)> m_released;
    QDBusServiceWatcher m_watcher;
    bool m_registered = false;
};

}  // namespace stavon
