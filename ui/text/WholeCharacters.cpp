/*
 * Cuts text by code units, dropping one more unit wherever a cut would split a surrogate pair.
 */
#include "text/WholeCharacters.h"

QString HeadOf(const QString& text, qsizetype count) {
    if (count >= text.size()) {
        return text;
    }
    // With count 3 and a high surrogate at index 2, only two units are kept.
    const bool splitsPair = count > 0 && text.at(count - 1).isHighSurrogate();
    return text.left(splitsPair ? count - 1 : count);
}

QString TailOf(const QString& text, qsizetype count) {
    if (count >= text.size()) {
        return text;
    }
    const qsizetype start = text.size() - count;
    const bool splitsPair = count > 0 && text.at(start).isLowSurrogate();
    return text.mid(splitsPair ? start + 1 : start);
}

QString CutShort(const QString& text, qsizetype count) {
    return text.size() <= count ? text : HeadOf(text, count) + QChar(0x2026);
}
