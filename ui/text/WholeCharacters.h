#pragma once

#include <QString>

// Cuts of a text that keep every character whole: a cut that would fall inside a surrogate pair
// (a character outside the Basic Multilingual Plane, such as an emoji) moves to leave the pair out.

// At most the first `count` code units of `text`.
QString HeadOf(const QString& text, qsizetype count);

// At most the last `count` code units of `text`.
QString TailOf(const QString& text, qsizetype count);

// `text` whole when it has `count` code units or fewer; else its head of at most `count`, marked
// as cut short by "…".
QString CutShort(const QString& text, qsizetype count);
