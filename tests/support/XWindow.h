#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <xcb/xcb.h>

class QWidget;

// The test program's own view of the X server, for what Qt does not tell.

// Whether a window manager runs on the display: it announces itself on the root window.
bool WindowManagerRuns();

// Whether the X server shows the window (an xcb map state): what a window manager changes when
// it minimises.
int MapState(const QWidget* window);

// Asks a window to close as a window manager's close button does: WM_DELETE_WINDOW, over X. A
// window that a modal dialog blocks ignores it.
void RequestCloseOverX(QWidget* window);

// Every top-level window the X server maps from the moment the watch starts, on a connection of
// its own: a window that is shown and taken down at once was still seen by the user. The picture
// that follows the pointer in the user's own drag is not counted. Maps are read as they come, on
// a timer, while their windows can still be told apart.
class TMapWatch : public QObject {
public:
    TMapWatch();
    ~TMapWatch() override;

    // The windows mapped so far, each as its id and its name.
    QStringList Mapped();

private:
    void ReadMaps();

    xcb_connection_t* Connection;
    QTimer Reader;
    QStringList Seen;
};
