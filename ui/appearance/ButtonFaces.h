#pragma once

#include <QColor>
#include <QList>

class QPushButton;

// The colours the button's style paints behind its caption, in each state the caption is seen
// in: at rest, under the pointer, pressed and focused. Some styles tint the default button's
// face, so the theme's button-face colour alone does not tell what the caption stands on.
QList<QColor> PaintedButtonFaces(const QPushButton* button);
