// Cutting text short: fitting the error box's text to the screen, and cuts that never split a
// character.
#include "text/FittedText.h"
#include "text/WholeCharacters.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QtTest>

class TextRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fittedTextKeepsBothEnds_data();
    void fittedTextKeepsBothEnds();
    void fittedTextBreaksLongWords_data();
    void fittedTextBreaksLongWords();
    void fittedTextNeverSplitsACharacter();
    void fittedTextMeasuresOnlyWhatLaysOutQuickly();
    void cutsKeepCharactersWhole_data();
    void cutsKeepCharactersWhole();
};

// The test's font, and the height of `text` wrapped at `width` in it.
QFontMetrics TestMetrics() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return QFontMetrics(font);
}

int WrappedHeight(const QString& text, int width) {
    return TestMetrics()
        .boundingRect(QRect(0, 0, width, 1'000'000), Qt::TextWordWrap, text)
        .height();
}

// Text that fits comes back as it is; longer text keeps as much of each end as fits, with "…"
// where the middle was, and is not cut further than it needs: it fills more than half the room.
void TextRulesTest::fittedTextKeepsBothEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    const QString words = "first " + QString("ab ").repeated(3000) + "last";
    QTest::newRow("fits") << QStringLiteral("'abc' is not a valid integer value.") << 200;
    QTest::newRow("short words, a few lines") << words << 80;
    QTest::newRow("short words, many lines") << words << 600;
    QTest::newRow("lines") << "head\n" + QString("line\n").repeated(400) + "tail" << 300;
    const QString tenLines = QString("line\n").repeated(9) + "last";
    QTest::newRow("exactly fills the room") << tenLines << WrappedHeight(tenLines, 300);
}

void TextRulesTest::fittedTextKeepsBothEnds() {
    QFETCH(QString, text);
    QFETCH(int, height);
    constexpr int Width = 300;
    const QString fitted = FittedText(text, TestMetrics(), Width, Width, height);
    QVERIFY(WrappedHeight(fitted, Width) <= height);
    if (WrappedHeight(text, Width) <= height) {
        QCOMPARE(fitted, text);
        return;
    }
    QCOMPARE(fitted.count(QChar(0x2026)), 1);
    const qsizetype kept = fitted.size() - 1;
    QCOMPARE(fitted.left(kept / 2), text.left(kept / 2));
    QCOMPARE(fitted.right(kept - kept / 2), text.right(kept - kept / 2));
    QVERIFY2(WrappedHeight(fitted, Width) > height / 2 - TestMetrics().lineSpacing(),
             qPrintable(QString::number(WrappedHeight(fitted, Width))));
}

// A word wider than the widest line gets zero-width spaces, between whole characters, so that
// every piece fits the line, and each piece is as long as fits: it wraps like short words instead
// of running past the box's edge (and 3,000 digits are wider than their average letter count
// says). A character wider than the line stays one piece.
void TextRulesTest::fittedTextBreaksLongWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widestLine");
    const QFontMetrics metrics = TestMetrics();
    const QString digits = QString("1234567890").repeated(300);
    QTest::newRow("3,000 digits") << "'" + digits + "' is not a valid integer value." << 700;
    QTest::newRow("wide letters, then narrow ones")
        << QString(60, u'W') + QString(300, u'i') << 100;
    QTest::newRow("a space starts a new run")
        << QString(30, u'a') + " " + QString(30, u'b') << metrics.horizontalAdvance("aaaaaaaaaa");
    QTest::newRow("exactly a line")
        << digits.left(40) << metrics.horizontalAdvance(digits.left(40));
    QTest::newRow("accents stay on their letters")
        << QString::fromUtf8("e\u0301\u0327").repeated(80) << 50;
    QTest::newRow("emoji stay whole") << QString::fromUtf8("\U0001F600").repeated(80) << 60;
    QTest::newRow("flags stay whole")
        << QString::fromUtf8("\U0001F1E9\U0001F1EA").repeated(80) << 61;
    QTest::newRow("skin tones stay on their hands")
        << QString::fromUtf8("\U0001F44D\U0001F3FD").repeated(80) << 61;
    QTest::newRow("a line narrower than a character") << QStringLiteral("WWWW") << 1;
}

void TextRulesTest::fittedTextBreaksLongWords() {
    QFETCH(QString, text);
    QFETCH(int, widestLine);
    const QFontMetrics metrics = TestMetrics();
    const QChar zwsp(0x200B);
    const QString fitted = FittedText(text, metrics, 100'000, widestLine, 100'000);
    QCOMPARE(QString(fitted).remove(zwsp), text);
    QVERIFY(fitted.contains(zwsp) ==
            (metrics.horizontalAdvance(text.split(' ').first()) > widestLine));

    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype breaksBefore = 0;
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (fitted.at(i) == zwsp) {
            characters.setPosition(i - breaksBefore++);
            QVERIFY2(characters.isAtBoundary(), qPrintable(QString("break at %1").arg(i)));
        }
    }
    // Each piece between blanks and breaks, and whether a break (not a blank) ends it.
    QList<std::pair<QString, bool>> pieces{{QString(), false}};
    for (const QChar character : fitted) {
        if (character == zwsp || character == u' ') {
            pieces.back().second = character == zwsp;
            pieces.append({QString(), false});
        } else {
            pieces.back().first += character;
        }
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const auto& [piece, brokenAfter] = pieces.at(i);
        const bool oneCharacter =
            QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, piece).toNextBoundary() ==
            piece.size();
        QVERIFY2(metrics.horizontalAdvance(piece) <= widestLine || oneCharacter, qPrintable(piece));
        if (brokenAfter) {
            const QString& next = pieces.at(i + 1).first;
            QTextBoundaryFinder nextCharacter(QTextBoundaryFinder::Grapheme, next);
            const QString longer = piece + next.left(nextCharacter.toNextBoundary());
            QVERIFY2(metrics.horizontalAdvance(longer) > widestLine, qPrintable(piece));
        }
    }
}

// Neither the cuts nor the breaks fall between the two halves of a character outside the
// Basic Multilingual Plane.
void TextRulesTest::fittedTextNeverSplitsACharacter() {
    const QFontMetrics metrics = TestMetrics();
    for (const int height : {20, 40, 80, 160}) {
        for (const int length : {301, 302, 603}) {
            const QString text = QStringLiteral("a").repeated(length % 2) +
                                 QString::fromUtf8("\U0001F600").repeated(length / 2);
            const QString fitted = FittedText(text, metrics, 200, 200, height);
            for (qsizetype i = 0; i < fitted.size(); ++i) {
                const bool pairedHigh = fitted.at(i).isHighSurrogate() && i + 1 < fitted.size() &&
                                        fitted.at(i + 1).isLowSurrogate();
                const bool pairedLow =
                    fitted.at(i).isLowSurrogate() && i > 0 && fitted.at(i - 1).isHighSurrogate();
                QVERIFY2(!fitted.at(i).isSurrogate() || pairedHigh || pairedLow,
                         qPrintable(QStringLiteral("half a character at %1 of %2, height %3")
                                        .arg(i)
                                        .arg(fitted.size())
                                        .arg(height)));
            }
        }
    }
}

// Text of any length is first cut to 20,000 characters, half from each end; what cannot be cut
// to anything worth reading (16 characters or fewer) is left as it is.
void TextRulesTest::fittedTextMeasuresOnlyWhatLaysOutQuickly() {
    const QFontMetrics metrics = TestMetrics();
    const QString huge = "head " + QString("ab ").repeated(100'000) + "tail";
    const QString measured = FittedText(huge, metrics, 100'000, 100'000, 1'000'000'000);
    QCOMPARE(measured.size(), 20'001);
    QCOMPARE(measured.left(10'000), huge.left(10'000));
    QCOMPARE(measured.right(10'000), huge.right(10'000));
    const QString longestWhole = QString("ab ").repeated(6666) + "ab";
    QCOMPARE(longestWhole.size(), 20'000);
    QCOMPARE(FittedText(longestWhole, metrics, 100'000, 100'000, 1'000'000'000), longestWhole);

    QCOMPARE(FittedText(QString(16, u'x'), metrics, 10'000, 10'000, 0), QString(16, u'x'));
    QCOMPARE(FittedText(QString(17, u'x'), metrics, 10'000, 10'000, 0),
             QString(4, u'x') + QChar(0x2026) + QString(4, u'x'));
}

// Every cut of a text that is shown or spoken: its head, its tail, and the head marked as cut.
void TextRulesTest::cutsKeepCharactersWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("cut");
    const QString face = QString::fromUtf8("\U0001F600");
    const QString ellipsis = QString(QChar(0x2026));
    QTest::newRow("shorter") << "abc" << 5 << "abc"
                             << "abc"
                             << "abc";
    QTest::newRow("exactly") << "abcd" << 4 << "abcd"
                             << "abcd"
                             << "abcd";
    QTest::newRow("longer") << "abcdef" << 4 << "abcd"
                            << "cdef"
                            << "abcd" + ellipsis;
    QTest::newRow("a pair at each cut") << "ab" + face + "cd" + face + "ef" << 3 << "ab"
                                        << "ef"
                                        << "ab" + ellipsis;
    QTest::newRow("a pair just inside each cut")
        << "a" + face + "bcd" + face + "e" << 3 << "a" + face << face + "e"
        << "a" + face + ellipsis;
    QTest::newRow("nothing kept") << face + "x" << 1 << ""
                                  << "x" << ellipsis;
    QTest::newRow("none asked for") << "abc" << 0 << ""
                                    << "" << ellipsis;
    // Nothing is cut, so nothing is split: an unpaired half at either end stays.
    const QString unpaired = QChar(0xDC00) + QString("ab") + QChar(0xD800);
    QTest::newRow("unpaired halves, nothing cut")
        << unpaired << 4 << unpaired << unpaired << unpaired;
}

void TextRulesTest::cutsKeepCharactersWhole() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    QFETCH(QString, cut);
    QCOMPARE(HeadOf(text, count), head);
    QCOMPARE(TailOf(text, count), tail);
    QCOMPARE(CutShort(text, count), cut);
}

QTEST_MAIN(TextRulesTest)
#include "TextRulesTest.moc"
