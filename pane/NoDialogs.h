#pragma once

#include <QObject>

class QWidget;

// Keeps the engine's view from putting up dialogs of its own, such as the colour picker that
// an <input type=color> asks for: a window that a child of the view opens is never shown on
// screen and is dismissed at once, as if cancelled.
void RefuseDialogsOf(QWidget* view);
