#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

class QWidget;

// What the X display shows where the widget is: read off the screen, not Qt's own drawing of it.
QImage OnScreen(const QWidget* widget);

// The colour most of the given row of the picture has.
QRgb CommonestInRow(const QImage& shot, int row);

// Where two pictures of the same size differ.
QList<QPoint> ChangedPixels(const QImage& before, const QImage& after);

// The commonest colour among the pixels of `shot` at `points`.
QColor Commonest(const QImage& shot, const QList<QPoint>& points);
