// Starts the program with the given arguments, lets it settle, optionally opens a menu of
// the menu bar, and saves a picture of the whole screen (or of the main window on a screen
// that cannot be read back) to the first argument.
//   app_screenshot OUT.png [--menu N] [--tile] [ARGUMENTS...]

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include "app/application.h"
#include "app/applicationwindow.h"

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) return 1;
    const QString out = arguments.takeFirst();
    int menu = -1;
    bool tile = false;
    while (!arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QStringLiteral("--menu") && !arguments.isEmpty()) menu = arguments.takeFirst().toInt();
        if (option == QStringLiteral("--tile")) tile = true;
    }
    stavon::Application application;
    if (!application.InitInstance(arguments)) return 1;
    stavon::ApplicationWindow* window = application.MainWindow();
    window->move(0, 0);
    window->resize(1100, 760);
    if (tile) window->MdiArea()->tileSubWindows();
    QTimer::singleShot(600, [window, menu] {
        if (menu >= 0 && menu < window->Menus().size()) {
            QMenu* shown = window->Menus().at(menu);
            window->menuBar()->setActiveAction(shown->menuAction());
        }
    });
    QTimer::singleShot(1500, [window, out] {
        QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
        if (picture.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen")) picture = window->grab();
        picture.save(out);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
