/*
 * Runs the event loop around the window and then deletes it, unless QPointer shows it already
 * went.
 */
#include "app/WindowRun.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

int RunWindow(QApplication& application, QWidget* window) {
    const QPointer<QWidget> open(window);
    window->show();
    const int status = application.exec();
    delete open.data();
    return status;
}
