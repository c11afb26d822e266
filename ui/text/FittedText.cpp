#include "text/FittedText.h"

#include "text/WholeCharacters.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

namespace {

// More than fits any screen, and quick to lay out.
constexpr qsizetype LongestMeasuredText = 20000;
// Below this, cutting the middle out would leave nothing worth reading.
constexpr qsizetype ShortestCutText = 16;

// Keeps `length` characters, half from each end.
QString WithoutMiddle(const QString& text, qsizetype length) {
    return HeadOf(text, length / 2) + QChar(0x2026) + TailOf(text, length - length / 2);
}

// A zero-width space after every `longest` characters of a word, so that the word wraps like
// a line of short ones instead of running out of the box.
QString WithBreaksInLongWords(const QString& text, qsizetype longest) {
    QString broken;
    broken.reserve(text.size() + text.size() / longest);
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > longest && !character.isLowSurrogate()) {
            broken += QChar(0x200B);
            run = 1;
        }
        broken += character;
    }
    return broken;
}

int WrappedHeight(const QString& text, const QFontMetrics& metrics, int width) {
    const QRect area(0, 0, width, std::numeric_limits<int>::max() / 2);
    return metrics.boundingRect(area, Qt::TextWordWrap, text).height();
}

} // namespace

QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int widestLine,
                   int height) {
    const qsizetype longestWord = std::max(8, widestLine / std::max(1, metrics.averageCharWidth()));
    QString fitted = WithBreaksInLongWords(
        text.size() > LongestMeasuredText ? WithoutMiddle(text, LongestMeasuredText) : text,
        longestWord);
    while (fitted.size() > ShortestCutText && WrappedHeight(fitted, metrics, width) > height) {
        fitted = WithoutMiddle(fitted, fitted.size() / 2);
    }
    return fitted;
}
