#pragma once

#include <QTextBrowser>

namespace stavon {

// The program's help: the HTML pages shipped as resources, in a window of their own.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The first page of the help.
    static QUrl IndexUrl();
    // Whether the help pages are there.
    static bool IsAvailable();
};

}  // namespace stavon
