/*
 * Runs the event loop unless InitInstance, given the arguments without the program name, returns
 * false.
 */
#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    // Declared after qtApplication and so destroyed before it.
    stavon::Application application;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!application.InitInstance(arguments)) return 0;
    return QApplication::exec();
}
