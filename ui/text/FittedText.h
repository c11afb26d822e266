#pragma once

#include <QString>

class QFontMetrics;

// `text` as it fits `height` when wrapped at word boundaries at `width` in the given font. Words
// wider than `widestLine` get zero-width spaces to wrap at. Text that fits comes back otherwise
// unchanged; longer text loses its middle, marked by "…", until the rest fits. Text of any
// length is measured only after it has been cut to a size that lays out quickly.
QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int widestLine,
                   int height);
