/*
 * Prepares an error message for display: a full stop is added by a code-unit comparison with '.',
 * and the span between the first and the last apostrophe is wrapped in direction isolates when it
 * holds anything that could reorder text. The isolation step first counts the unbalanced isolate
 * marks inside the span, so that the outer pair always closes what it opens.
 */
#include "app/ErrorBoxText.h"

#include <algorithm>

namespace {

constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);

// Counts embeddings, overrides and their terminators too, not only right-to-left letters, since
// any of them can reorder the surrounding words.
bool TurnsDirection(QChar character) {
    switch (character.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool IsIsolateInitiator(QChar character) {
    const QChar::Direction direction = character.direction();
    return direction == QChar::DirRLI || direction == QChar::DirLRI || direction == QChar::DirFSI;
}

// The quoted text between its own isolate marks. Stray isolate marks inside it are balanced
// first, so that none of them can pair with the marks around it.
QString Isolated(const QString& quoted) {
    int open = 0;
    int strayPops = 0;
    for (const QChar character : quoted) {
        if (IsIsolateInitiator(character)) {
            ++open;
        } else if (character == PopDirectionalIsolate) {
            open > 0 ? --open : ++strayPops;
        }
    }
    return FirstStrongIsolate + QString(strayPops, FirstStrongIsolate) + quoted +
           QString(open, PopDirectionalIsolate) + PopDirectionalIsolate;
}

QString WithQuotedPartIsolated(const QString& text) {
    const qsizetype opening = text.indexOf(u'\'');
    const qsizetype closing = text.lastIndexOf(u'\'');
    // A single apostrophe gives closing == opening, so nothing is quoted and the text is returned
    // unchanged.
    if (opening < 0 || closing <= opening) {
        return text;
    }
    const QString quoted = text.mid(opening + 1, closing - opening - 1);
    if (std::none_of(quoted.begin(), quoted.end(), TurnsDirection)) {
        return text;
    }
    // The apostrophes themselves stay outside the isolates.
    return text.left(opening + 1) + Isolated(quoted) + text.mid(closing);
}

} // namespace

QString ErrorBoxText(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.') {
        text += u'.';
    }
    return WithQuotedPartIsolated(text);
}
