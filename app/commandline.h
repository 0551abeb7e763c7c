#pragma once

#include <QString>
#include <QStringList>

namespace stavon {

// What the program was started for.
struct CommandLineInfo {
    // Started by an automation client ("-Embedding", "/Embedding", "-Automation" or
    // "/Automation" among the arguments): serve it without showing the main window.
    bool m_automation = false;
    // The file to open: all arguments joined by single spaces, a leading double quote
    // dropped and the text cut at the last double quote. Empty: no file.
    QString m_fileName;
};

// arguments: the command line without the program name.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

}  // namespace stavon
