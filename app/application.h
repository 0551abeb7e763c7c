#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

namespace stavon {

class ApplicationWindow;
class AutomationServer;
class DocumentTemplate;

// The program: owns the document template, the main window and the automation factory, and
// handles the commands New and About of the main window.
class Application : public QObject {
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // Start-up. arguments is the command line without the program name: a file to open, or
    // "-Embedding" / "-Automation" for a start by an automation client, which serves the
    // client without showing the main window. False when the program cannot run; it then
    // ends without a message. A normal start takes its name on the bus and writes the
    // activation file once the main window has been painted.
    bool InitInstance(const QStringList& arguments);

    // File > New: asks for the length in the New Beam dialog (proposing 10 m), then makes
    // the document; a cancelled dialog makes none and uses no title number.
    void OnFileNew();
    // Help > About.
    void OnAppAbout();

    // A new beam of 10 m for an automation client (its bus name, or empty), in a window of
    // its own; returns its title.
    QString CreateAutomationDocument(const QString& client);
    // An automation client left: in a start by automation its documents close without a
    // question, and the program ends when no document is left open.
    void ReleaseClient(const QString& client);

    ApplicationWindow* MainWindow() const { return m_mainWindow.get(); }
    DocumentTemplate& Template() const { return *m_template; }
    AutomationServer* Server() const { return m_server.get(); }
    bool IsAutomationStart() const { return m_automationStart; }

signals:
    // A start by automation has served its last client; the program quits.
    void AutomationFinished();

private:
    std::unique_ptr<DocumentTemplate> m_template;
    std::unique_ptr<ApplicationWindow> m_mainWindow;
    std::unique_ptr<AutomationServer> m_server;
    bool m_automationStart = false;
};

}  // namespace stavon
