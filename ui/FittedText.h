#pragma once

#include <QString>

class QFontMetrics;

// `text` as it fits a `width` × `height` area when wrapped in the given font, at word boundaries
// or, for words too long for a line, anywhere. Text that fits comes back unchanged; longer text
// loses its middle, marked by "…", until the rest fits. Text of any length is measured only
// after it has been cut to a size that lays out quickly.
QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int height);
