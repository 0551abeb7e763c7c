/*
 * Shows the built-in help pages in a separate window, starting at the index page.
 */
#include "app/helpwindow.h"

#include <QFile>

#include "app/programicons.h"

namespace stavon {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent)
{
    // Without this flag a help window with a parent would be drawn inside that parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Stavon Help"));
    setWindowIcon(ApplicationIcon());
    setOpenExternalLinks(false);
    resize(640, 560);
    setSource(IndexUrl());
}

QUrl HelpWindow::IndexUrl()
{
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

bool HelpWindow::IsAvailable()
{
    return QFile::exists(QStringLiteral(":/help/index.html"));
}

}  // namespace stavon
