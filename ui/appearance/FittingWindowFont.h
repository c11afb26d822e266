#pragma once

#include <QFont>
#include <QSize>

// The window font for a screen of `logicalDotsPerInch`, made smaller, a pixel at a time, where the
// window it lays out would not fit in the screen's `available` area with its title bar and frame;
// never smaller than the design's size, and never larger than the screen's density asks for.
QFont FittingWindowFont(int logicalDotsPerInch, QSize available);
