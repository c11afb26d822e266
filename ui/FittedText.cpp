#include "ui/FittedText.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

namespace {

// More than fits any screen, and quick to lay out.
constexpr qsizetype LongestMeasuredText = 20000;
// Below this, cutting the middle out would leave nothing worth reading.
constexpr qsizetype ShortestCutText = 16;

// Keeps `length` characters, half from each end, never splitting a surrogate pair.
QString WithoutMiddle(const QString& text, qsizetype length) {
    qsizetype headEnd = length / 2;
    if (headEnd > 0 && text.at(headEnd - 1).isHighSurrogate()) {
        --headEnd;
    }
    qsizetype tailStart = text.size() - (length - length / 2);
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate()) {
        ++tailStart;
    }
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

int WrappedHeight(const QString& text, const QFontMetrics& metrics, int width) {
    const QRect area(0, 0, width, std::numeric_limits<int>::max() / 2);
    const int byWords = metrics.boundingRect(area, Qt::TextWordWrap, text).height();
    const int anywhere = metrics.boundingRect(area, Qt::TextWrapAnywhere, text).height();
    return std::max(byWords, anywhere);
}

} // namespace

QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int height) {
    QString fitted =
        text.size() > LongestMeasuredText ? WithoutMiddle(text, LongestMeasuredText) : text;
    while (fitted.size() > ShortestCutText && WrappedHeight(fitted, metrics, width) > height) {
        fitted = WithoutMiddle(fitted, fitted.size() / 2);
    }
    return fitted;
}
