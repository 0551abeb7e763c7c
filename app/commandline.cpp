/*
 * Turns the program's arguments into either an automation start or the path of a file to open; an
 * automation option anywhere leaves the file name unset.
 */
#include "app/commandline.h"

namespace stavon {

CommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CommandLineInfo info;
    for (const QString& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != QLatin1Char('-') && argument[0] != QLatin1Char('/'))) continue;
        const QStringView option = QStringView(argument).mid(1);
        if (option == u"Embedding" || option == u"Automation") info.m_automation = true;
    }
    if (info.m_automation) return info;
    // Rejoins a path split at its spaces: My and beam become "My beam".
    QString path = arguments.join(QLatin1Char(' '));
    if (path.startsWith(QLatin1Char('"'))) path.remove(0, 1);
    const qsizetype quote = path.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) path.truncate(quote);
    info.m_fileName = path;
    return info;
}

}  // namespace stavon
