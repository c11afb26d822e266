#include "window/FirstLineOnly.h"

#include <algorithm>

namespace {

// Unicode's mandatory breaks: line feed, vertical tab, form feed, carriage return, next line, and
// the line and paragraph separators.
bool IsLineBreak(QChar character) {
    switch (character.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

qsizetype FirstLineLength(const QString& text) {
    return std::find_if(text.begin(), text.end(), IsLineBreak) - text.begin();
}

} // namespace

QString KeepFirstLineOfInsert(const QString& text, int& cursor) {
    const qsizetype kept = FirstLineLength(text);
    if (kept == text.size()) {
        return text;
    }
    // What followed the insert came from the box as it was, and stays; it holds no line break
    // unless the cursor was not where an insert leaves it, and then only its first line stays.
    const QString following = text.mid(std::max<qsizetype>(cursor, kept));
    cursor = int(kept);
    return text.left(kept) + following.left(FirstLineLength(following));
}

QValidator::State TFirstLineOnly::validate(QString& input, int& position) const {
    input = KeepFirstLineOfInsert(input, position);
    return Acceptable;
}
