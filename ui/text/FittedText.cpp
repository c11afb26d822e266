#include "text/FittedText.h"

#include "text/WholeCharacters.h"

#include <QFontMetrics>
#include <QList>
#include <QTextBoundaryFinder>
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

// Where each whole character of `word` ends: a break never falls inside a surrogate pair or
// between a letter and its accents.
QList<qsizetype> CharacterEnds(const QString& word) {
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    finder.toStart();
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        ends.append(end);
    }
    return ends;
}

// `word` with a zero-width space wherever it would run wider than `widestLine`: each piece is the
// longest run of whole characters that fits, and at least one. Pieces are found by doubling, then
// halving, so that nothing much longer than a line is ever measured.
QString WithBreaksInWord(const QString& word, const QFontMetrics& metrics, int widestLine) {
    const QList<qsizetype> ends = CharacterEnds(word);
    QString broken;
    qsizetype start = 0;
    qsizetype first = 0;
    while (first < ends.size()) {
        const auto fits = [&](qsizetype last) {
            return metrics.horizontalAdvance(word.mid(start, ends[last] - start)) <= widestLine;
        };
        qsizetype fitting = first;
        qsizetype tried = first + 1;
        while (tried < ends.size() && fits(tried)) {
            fitting = tried;
            tried = first + 2 * (tried - first);
        }
        tried = std::min(tried, ends.size());
        while (tried - fitting > 1) {
            const qsizetype middle = fitting + (tried - fitting) / 2;
            (fits(middle) ? fitting : tried) = middle;
        }
        broken += word.mid(start, ends[fitting] - start);
        start = ends[fitting];
        first = fitting + 1;
        if (first < ends.size()) {
            broken += QChar(0x200B);
        }
    }
    return broken;
}

// Every run of non-blanks wider than `widestLine` gets zero-width spaces to wrap at, so that it
// wraps like a line of short words instead of running out of the box.
QString WithBreaksInLongWords(const QString& text, const QFontMetrics& metrics, int widestLine) {
    QString broken;
    broken.reserve(text.size() + text.size() / 8);
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace()) {
            continue;
        }
        const QString word = text.mid(wordStart, i - wordStart);
        broken += metrics.horizontalAdvance(word) > widestLine
                      ? WithBreaksInWord(word, metrics, widestLine)
                      : word;
        if (i < text.size()) {
            broken += text.at(i);
        }
        wordStart = i + 1;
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
    QString kept =
        text.size() > LongestMeasuredText ? WithoutMiddle(text, LongestMeasuredText) : text;
    // The breaks go in after each cut, since a cut can join the ends of two pieces into one.
    QString fitted = WithBreaksInLongWords(kept, metrics, widestLine);
    while (kept.size() > ShortestCutText && WrappedHeight(fitted, metrics, width) > height) {
        kept = WithoutMiddle(kept, kept.size() / 2);
        fitted = WithBreaksInLongWords(kept, metrics, widestLine);
    }
    return fitted;
}
