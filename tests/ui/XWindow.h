#pragma once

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
