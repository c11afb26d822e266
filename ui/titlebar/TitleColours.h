#pragma once

#include <QColor>

class QWidget;

// The colours of the window's own title bar and its buttons: the selection's on the active
// window, the window's otherwise.
struct TTitleColours {
    QColor background;
    QColor text;
};
TTitleColours TitleColours(const QWidget* widget);
