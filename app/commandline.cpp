/*
 * Sorts the program's arguments into an automation start or a list of files to open, rejoining a
 * path that was split at its spaces.
 */
#include "app/commandline.h"

#include <QFileInfo>

namespace stavon {

CommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CommandLineInfo info;
    for (const QString& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != QLatin1Char('-') && argument[0] != QLatin1Char('/'))) continue;
        const QStringView option = QStringView(argument).mid(1);
        // The match is exact and case-sensitive; any other argument with a leading dash or slash
        // is later treated as a file name.
        if (option == u"Embedding" || option == u"Automation") info.m_automation = true;
    }
    if (info.m_automation || arguments.isEmpty()) return info;
    QString path = arguments.join(QLatin1Char(' '));
    const bool quoted = path.startsWith(QLatin1Char('"'));
    // The leading quote goes first, or an unclosed one would be found as the last quote and cut
    // the path to nothing.
    if (quoted) path.remove(0, 1);
    const qsizetype quote = path.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) path.truncate(quote);
    if (arguments.size() == 1 || quoted || QFileInfo::exists(path)) {
        if (!path.isEmpty()) info.m_fileNames << path;
    } else {
        for (const QString& argument : arguments) {
            if (!argument.isEmpty()) info.m_fileNames << argument;
        }
    }
    return info;
}

}  // namespace stavon
