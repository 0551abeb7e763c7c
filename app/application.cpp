#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>

#include "app/aboutdialog.h"
#include "app/afterfirstpaint.h"
#include "app/applicationwindow.h"
#include "app/automationserver.h"
#include "app/unitsettings.h"
#include "document/shownunits.h"
#include "view/commandids.h"
#include "app/commandline.h"
#include "app/createbeamdialog.h"
#include "app/documenttemplate.h"
#include "app/messagebox.h"
#include "app/newbeamlength.h"
#include "app/opendocument.h"
#include "app/programicons.h"

namespace stavon {

Application::Application() : m_template(std::make_unique<DocumentTemplate>()) {}

Application::~Application()
{
    // The windows go before the documents they show.
    m_server.reset();
    // The server went first because its callbacks use the window and the template. The template
    // itself goes with the members, after this body.
    m_mainWindow.reset();
}

bool Application::InitInstance(const QStringList& arguments)
{
    // The recent-file list lives in the settings of organisation and application "Stavon".
    QCoreApplication::setOrganizationName(QString::fromLatin1(kAppTitle));
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    // Desktops find the entry, and with it the icon, by the application's id.
    QGuiApplication::setDesktopFileName(QStringLiteral(STAVON_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    SetShownUnits(LoadUnitSettings());
    SetShownDecimalComma(LoadDecimalCommaSetting());

    m_mainWindow = std::make_unique<ApplicationWindow>(m_template.get());
    connect(m_mainWindow->Action(ID_FILE_NEW), &QAction::triggered, this, &Application::OnFileNew);
    connect(m_mainWindow->Action(ID_APP_ABOUT_BOX), &QAction::triggered, this, &Application::OnAppAbout);

    m_server = std::make_unique<AutomationServer>(
        [this](const QString& client) { return CreateAutomationDocument(client); },
        [this](const QString& client) { ReleaseClient(client); });

    const CommandLineInfo commandLine = ParseCommandLine(arguments);
    if (commandLine.m_automation) {
        // Nothing to serve without the bus.
        m_automationStart = true;
        return m_server->Register();
    }

    m_mainWindow->show();
    // Each file as File > Open opens it: one that cannot be read is reported, the others open.
    for (const QString& file : commandLine.m_fileNames) m_mainWindow->OpenDocumentFile(file);
    // The bus name and the activation file serve automation clients, which start the program
    // through the bus themselves; the person who started it waits for the window. Both can
    // cost a round trip to the bus and a write to the disk with its sync, so they follow the
    // first paint.
    AfterFirstPaint(m_mainWindow->menuBar(), [this] {
        m_server->Register();
        AutomationServer::UpdateRegistry(QCoreApplication::applicationFilePath());
    });
    return true;
}

void Application::OnFileNew()
{
    CreateBeamDialog dialog(m_mainWindow.get());
    dialog.m_beamLength = NewBeamLengthProposal(ShownUnits().Of(Quantity::Length));
    if (dialog.DoModal() == IDOK) m_mainWindow->OpenNewDocument(dialog.m_beamLength);
}

void Application::OnAppAbout()
{
    AboutDialog dialog(m_mainWindow.get());
    dialog.DoModal();
}

QString Application::CreateAutomationDocument(const QString& client)
{
    OpenDocument* document = m_mainWindow->OpenNewDocument(kNewBeamLength);
    document->SetAutomationClient(client);
    return document->Title();
}

void Application::ReleaseClient(const QString& client)
{
    // Released documents carry an empty client name, so an empty argument would match them again.
    if (client.isEmpty()) return;
    // A copy: a closed document leaves the template's list.
    const std::vector<OpenDocument*> documents = m_template->Documents();
    for (OpenDocument* document : documents) {
        if (document->AutomationClient() != client) continue;
        document->SetAutomationClient(QString());
        // A document the user can see stays with the user.
        if (m_automationStart) document->Close(false);
    }
    if (m_automationStart && m_template->Documents().empty()) {
        emit AutomationFinished();
        QCoreApplication::quit();
    }
}

}  // namespace stavon
