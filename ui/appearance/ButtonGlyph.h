#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The glyph's side in logical pixels.
inline constexpr int GlyphSide = 18;

// A button glyph from strips of two square pictures, the normal one and its greyed form for the
// disabled state; each strip's bottom-left colour is its background and is drawn transparent.
// Strips may come at several densities (18, 36 … pixels high), so that the glyph is drawn
// crisply on high-density screens.
QIcon ButtonGlyph(const QList<QImage>& strips);
