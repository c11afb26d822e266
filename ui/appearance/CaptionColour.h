#pragma once

#include <QColor>
#include <QList>

// The colour of the window's captions ("IP Address:", "Start") on the colours they are drawn on:
// navy wherever navy is readable on every one of them (a contrast ratio of at least 4.5:1, WCAG
// AA for text of this size), else the shade of navy's blue nearest navy that is: a lighter tint
// on a dark theme.
QColor CaptionColour(const QList<QColor>& backgrounds);

// The WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);
