#pragma once

// The layout is drawn for a window font this many pixels high (its ascent plus descent, which for
// the design's Ming face is the height of the digit "0").
inline constexpr int DesignDigitHeight = 13;

// A design length for a window font whose measured height (ascent plus descent) is
// `measuredDigitHeight` pixels: scaled by that over the design height, rounded to the nearest
// pixel (halves up).
int ScaleLength(int designLength, int measuredDigitHeight);

// The window's client area as designed, at the design digit height.
inline constexpr int DesignClientWidth = 815;
inline constexpr int DesignClientHeight = 483;
