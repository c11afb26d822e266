#pragma once

#include <QColor>

// The colour of the window's captions ("IP Address:", "Start") on a background: navy wherever
// navy is readable there (a contrast ratio of at least 4.5:1, WCAG AA for text of this size),
// else the shade of navy's blue nearest navy that is: a lighter tint on a dark theme.
QColor CaptionColour(const QColor& background);

// The WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);
