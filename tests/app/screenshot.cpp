// Starts the program with the given arguments, lets it settle, optionally opens a menu of
// the menu bar, and saves a picture of the whole screen (or of the main window on a screen
// that cannot be read back) to the first argument.
//   app_screenshot OUT.png [--menu N] [--command ID] [--tile] [ARGUMENTS...]
// --command triggers a command (its identifier), so that its dialog shows in the picture;
// --toolbar saves the tool bar alone, four times enlarged; --probe X moves the mouse to X m
// on the active window's beam, --mark X marks X m as a click on a results row does.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QMenuBar>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include "app/application.h"
#include "app/applicationwindow.h"
#include "app/beamwindow.h"
#include "view/view.h"

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) return 1;
    const QString out = arguments.takeFirst();
    int menu = -1;
    int command = 0;
    bool tile = false;
    bool toolbar = false;
    double probe = -1.0;
    double mark = -1.0;
    while (!arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QStringLiteral("--menu") && !arguments.isEmpty()) menu = arguments.takeFirst().toInt();
        if (option == QStringLiteral("--command") && !arguments.isEmpty()) command = arguments.takeFirst().toInt();
        if (option == QStringLiteral("--tile")) tile = true;
        if (option == QStringLiteral("--toolbar")) toolbar = true;
        if (option == QStringLiteral("--probe") && !arguments.isEmpty()) probe = arguments.takeFirst().toDouble();
        if (option == QStringLiteral("--mark") && !arguments.isEmpty()) mark = arguments.takeFirst().toDouble();
    }
    stavon::Application application;
    if (!application.InitInstance(arguments)) return 1;
    stavon::ApplicationWindow* window = application.MainWindow();
    window->move(0, 0);
    window->resize(1100, 760);
    if (tile) window->MdiArea()->tileSubWindows();
    QTimer::singleShot(500, [window, probe, mark] {
        stavon::BeamWindow* active = window->ActiveBeamWindow();
        if (active == nullptr) return;
        stavon::View* view = active->GetView();
        if (mark >= 0.0) view->SetMarkedX(mark);
        if (probe >= 0.0 && view->ClientColumnOf(probe)) {
            const QPointF at(*view->ClientColumnOf(probe), view->viewport()->height() / 2);
            QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
    });
    QTimer::singleShot(600, [window, menu, command] {
        if (command != 0 && window->Action(command) != nullptr) {
            QTimer::singleShot(0, window->Action(command), &QAction::trigger);
        }
        if (menu >= 0 && menu < window->Menus().size()) {
            QMenu* shown = window->Menus().at(menu);
            window->menuBar()->setActiveAction(shown->menuAction());
        }
    });
    QTimer::singleShot(1500, [window, out, toolbar] {
        if (toolbar) {
            const QPixmap bar = window->ToolBar()->grab();
            bar.scaled(bar.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation).save(out);
            QApplication::exit(0);
            return;
        }
        QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
        if (picture.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen")) picture = window->grab();
        picture.save(out);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
