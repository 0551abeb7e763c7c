/*
 * Tests how other programs reach this one over the D-Bus session bus: registering at start,
 * creating beams on request, and ending when clients leave. Each client is a separate named bus
 * connection within the test process, so dropping that connection plays a caller that quits. The
 * tests start the program themselves, since the arguments and the moment of starting are what they
 * examine. Those that need a bus, or need its absence, skip themselves otherwise.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/automationserver.h"
#include "app/documenttemplate.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AppTest;

bool HaveSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

// Calls the factory from a connection of its own, as another program would, and waits for
// the answer while the program serves the call.
QString CallFactory(const QString& connectionName)
{
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    EXPECT_TRUE(client.isConnected());
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kAutomationService), QString::fromLatin1(kAutomationPath),
        QString::fromLatin1(kAutomationInterface), QStringLiteral("CreateDocument"));
    // The call is asynchronous because the service answers from this same thread's event loop; a
    // blocking call would keep it from being served. The 5 s call limit lies below the 6 s wait,
    // so a missing answer arrives as an error reply.
    QDBusPendingCall pending = client.asyncCall(call, 5000);
    EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000));
    QDBusPendingReply<QString> reply(pending);
    EXPECT_FALSE(reply.isError()) << reply.error().message().toStdString();
    return reply.isError() ? QString() : reply.value();
}

class Automation : public AppTest {
protected:
    // Turned off in the constructor because SetUp, which runs after it, reads the flag.
    Automation() { m_startInSetUp = false; }
};

// The bus name and the activation file come after the window's first paint: the window
// is there first, the rest follows in the event loop.
TEST_F(Automation, ANormalStartRegistersTheActivationFileWithOrWithoutABusAfterItsFirstPaint)
{
    // Removed first, so that finding the file later proves this start wrote it.
    QFile::remove(AutomationServer::ActivationFilePath());
    m_app = std::make_unique<Application>();
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_TRUE(Window()->isVisible());
    // Checked before the event loop runs again: InitInstance itself must have registered nothing
    // yet.
    EXPECT_FALSE(m_app->Server()->IsRegistered());
    EXPECT_FALSE(QFile::exists(AutomationServer::ActivationFilePath()));
    EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists(AutomationServer::ActivationFilePath()); }, 5000));
    EXPECT_EQ(m_app->Server()->IsRegistered(), HaveSessionBus());
    QFile file(AutomationServer::ActivationFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[D-BUS Service]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=Stavon.System\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"%1\" -Automation\n").arg(QCoreApplication::applicationFilePath())));
}

TEST_F(Automation, AStartByAutomationNeedsTheBus)
{
    if (HaveSessionBus()) GTEST_SKIP() << "a session bus is there";
    // A local object, not m_app, so TearDown finds no program to close.
    Application application;
    EXPECT_FALSE(application.InitInstance({QStringLiteral("-Automation")}));
    EXPECT_FALSE(application.MainWindow()->isVisible());
}

TEST_F(Automation, FactoryGivesEachCallerANewTenMetreBeam)
{
    if (!HaveSessionBus()) GTEST_SKIP() << "no session bus";
    Start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_app->Server()->IsRegistered(); }, 5000));
    EXPECT_EQ(CallFactory(QStringLiteral("client")), QStringLiteral("BEAM1"));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(ActiveDocument()->BeamLength(), 10.0);
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // In a program the user started, the beam stays when the client leaves.
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    // A fixed wait, since there is no event to wait for when the beam is expected to stay.
    QTest::qWait(200);
    Settle();
    EXPECT_EQ(m_app->Template().Documents().size(), 1u);
}

TEST_F(Automation, AStartByAutomationStaysHiddenAndEndsWhenItsClientLeaves)
{
    if (!HaveSessionBus()) GTEST_SKIP() << "no session bus";
    m_app = std::make_unique<Application>();
    ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-Embedding")}));
    EXPECT_FALSE(Window()->isVisible());
    // Attached before the first client connects, so an early signal would be counted.
    QSignalSpy finished(m_app.get(), &Application::AutomationFinished);

    EXPECT_EQ(CallFactory(QStringLiteral("first")), QStringLiteral("BEAM1"));
    EXPECT_EQ(CallFactory(QStringLiteral("second")), QStringLiteral("BEAM2"));
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(m_app->Template().Documents().size(), 2u);

    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
    // With two beams open, the first client's leaving must bring the count from 2 to 1 without
    // ending the program. Settle runs in each poll so that deferred deletions are carried out.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        Settle();
        return m_app->Template().Documents().size() == 1u;
    }, 5000));
    EXPECT_EQ(finished.count(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    // Exactly one signal is expected, after the last client has gone; the document list is checked
    // once the remaining events have run.
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.count() == 1; }, 5000));
    Settle();
    EXPECT_TRUE(m_app->Template().Documents().empty());
}

}  // namespace
}  // namespace stavon
