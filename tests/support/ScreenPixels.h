#pragma once

#include <QImage>

class QWidget;

// What the X display shows where the widget is: read off the screen, not Qt's own drawing of it.
QImage OnScreen(const QWidget* widget);

// The colour most of the given row of the picture has.
QRgb CommonestInRow(const QImage& shot, int row);
