#pragma once

#include <QString>
#include <QStringList>

namespace stavon {

// What the program was started for.
struct CommandLineInfo {
    // Started by an automation client ("-Embedding", "/Embedding", "-Automation" or
    // "/Automation" among the arguments): serve it without showing the main window.
    bool m_automation = false;
    // The files to open, in order, each in a window of its own; empty: none. One argument
    // is one file; so are several whose text, joined by single spaces, begins with a double
    // quote or names an existing file (a path with spaces not quoted). That text has its
    // leading double quote dropped and is cut at its last double quote. Otherwise each
    // argument is a file.
    QStringList m_fileNames;
};

// arguments: the command line without the program name.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

}  // namespace stavon
