/*
 * Runs argument lists from a table through ParseCommandLine and compares the automation flag and
 * the file name, without starting the program.
 */
#include <gtest/gtest.h>

#include "app/commandline.h"

namespace stavon {
namespace {

TEST(ParseCommandLine, FindsTheAutomationOptionsAndTheFile)
{
    // A recognised option leaves the file name empty, while a near miss such as "-automation"
    // becomes the file name itself. Quotes end the path: text after the closing quote is dropped.
    const struct {
        QStringList arguments;
        bool automation;
        const char* fileName;
    } cases[] = {
        {{}, false, ""},
        {{QStringLiteral("beam.stv")}, false, "beam.stv"},
        // The rest of the line is one path, spaces included.
        {{QStringLiteral("/tmp/my"), QStringLiteral("beam.stv")}, false, "/tmp/my beam.stv"},
        {{QStringLiteral("\"/tmp/a b.stv\"")}, false, "/tmp/a b.stv"},
        {{QStringLiteral("\"/tmp/x.stv\" trailing")}, false, "/tmp/x.stv"},
        {{QStringLiteral("-Embedding")}, true, ""},
        {{QStringLiteral("/Embedding")}, true, ""},
        {{QStringLiteral("-Automation")}, true, ""},
        {{QStringLiteral("/Automation")}, true, ""},
        // Case counts, and the option needs its "-" or "/".
        {{QStringLiteral("-automation")}, false, "-automation"},
        {{QStringLiteral("Embedding")}, false, "Embedding"},
    };
    for (const auto& c : cases) {
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        // The joined arguments are printed on failure, because the rows share one test and carry
        // no names.
        EXPECT_EQ(info.m_automation, c.automation) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(info.m_fileName.toStdString(), c.fileName) << c.arguments.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace stavon
