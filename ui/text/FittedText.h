#pragma once

#include <QString>

class QFontMetrics;

// `text` as it fits `height` when wrapped at word boundaries at `width` in the given font. Words
// wider than `widestLine` pixels get zero-width spaces to wrap at, between whole characters, so
// that no piece is wider than that (a single character wider than the line stays whole). Text that fits comes back otherwise
// unchanged; longer text loses its middle, marked by "…", until the rest fits. Text of any
// length is measured only after it has been cut to a size that lays out quickly.
QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int widestLine,
                   int height);
