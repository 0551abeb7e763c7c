#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/commandline.h"

namespace stavon {
namespace {

TEST(ParseCommandLine, FindsTheAutomationOptionsAndTheFiles)
{
    // A file whose path has a space in it, given without quotes as two arguments.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString spaced = folder.filePath(QStringLiteral("my beam.stv"));
    QFile file(spaced);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString spacedStart = folder.filePath(QStringLiteral("my"));

    const struct {
        QStringList arguments;
        bool automation;
        QStringList fileNames;
    } cases[] = {
        {{}, false, {}},
        {{QStringLiteral("")}, false, {}},
        {{QStringLiteral("beam.stv")}, false, {QStringLiteral("beam.stv")}},
        // Several arguments are several files, missing ones too (they are reported when opened).
        {{QStringLiteral("a.stv"), QStringLiteral("b.stv"), QStringLiteral("c.json")},
         false,
         {QStringLiteral("a.stv"), QStringLiteral("b.stv"), QStringLiteral("c.json")}},
        {{QStringLiteral("/tmp/my"), QStringLiteral("beam.stv")}, false, {QStringLiteral("/tmp/my"), QStringLiteral("beam.stv")}},
        // ... unless together they name a file: then the rest of the line is one path, spaces included.
        {{spacedStart, QStringLiteral("beam.stv")}, false, {spaced}},
        {{QStringLiteral("\"/tmp/a b.stv\"")}, false, {QStringLiteral("/tmp/a b.stv")}},
        {{QStringLiteral("\"/tmp/a"), QStringLiteral("b.stv\"")}, false, {QStringLiteral("/tmp/a b.stv")}},
        {{QStringLiteral("\"/tmp/x.stv\" trailing")}, false, {QStringLiteral("/tmp/x.stv")}},
        {{QStringLiteral("-Embedding")}, true, {}},
        {{QStringLiteral("/Embedding")}, true, {}},
        {{QStringLiteral("-Automation")}, true, {}},
        {{QStringLiteral("/Automation")}, true, {}},
        {{QStringLiteral("a.stv"), QStringLiteral("-Automation")}, true, {}},
        // Case counts, and the option needs its "-" or "/".
        {{QStringLiteral("-automation")}, false, {QStringLiteral("-automation")}},
        {{QStringLiteral("Embedding")}, false, {QStringLiteral("Embedding")}},
    };
    for (const auto& c : cases) {
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_automation, c.automation) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(info.m_fileNames.join(u'|').toStdString(), c.fileNames.join(u'|').toStdString())
            << c.arguments.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace stavon
