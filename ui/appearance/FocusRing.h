#pragma once

class QColor;
class QFontMetrics;
class QPainter;
class QPushButton;
class QRect;

// Marks the keyboard's place on the button: a ring just inside its edge, in its caption's
// colour, whenever it has the focus. Styles such as Fusion mark a button's focus only once the
// keyboard has moved it, if at all, and a default button's frame looks the same with the focus
// and without it.
void ShowFocusRing(QPushButton* button);

// How wide a focus ring is beside text in `metrics`: at least two pixels, wider as the font grows.
int FocusRingWidth(const QFontMetrics& metrics);

// Draws a focus ring `width` pixels wide just inside `area`, unsmoothed so that it stays sharp.
void DrawFocusRing(QPainter& painter, const QRect& area, const QColor& colour, int width);
