// The small rules of the window: the error boxes' title, their text and how it is fitted, the
// font's and the layout's scaling, the Start button's glyph, the captions' and the title bar's
// colours and the texts copied from the result list.
#include "app/ApplicationTitle.h"
#include "app/ErrorBoxText.h"
#include "app/StartupMessages.h"
#include "appearance/ButtonFaces.h"
#include "appearance/ButtonGlyph.h"
#include "appearance/CaptionColour.h"
#include "appearance/FittingWindowFont.h"
#include "appearance/LayoutScale.h"
#include "appearance/WindowFont.h"
#include "panehost/PaneNoticeText.h"
#include "resultlist/ListCopyText.h"
#include "text/FittedText.h"
#include "text/WholeCharacters.h"
#include "titlebar/TitleColours.h"
#include "window/FirstLineOnly.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QtTest>
#include <algorithm>

// Each rule is a pair of slots: QtTest runs the one ending in _data first to build a table of
// named rows, then runs the slot of the same name once for each row, where QFETCH reads that row's
// columns.
class RulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleComesFromProgramName_data();
    void titleComesFromProgramName();
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void errorTextIsolatesQuotedDirection_data();
    void errorTextIsolatesQuotedDirection();
    void fittedTextKeepsBothEnds_data();
    void fittedTextKeepsBothEnds();
    void fittedTextBreaksLongWords_data();
    void fittedTextBreaksLongWords();
    void fittedTextNeverSplitsACharacter();
    void fittedTextMeasuresOnlyWhatLaysOutQuickly();
    void lengthsScaleWithDigitHeight_data();
    void lengthsScaleWithDigitHeight();
    void windowFontRoundsToWholePixels_data();
    void windowFontRoundsToWholePixels();
    void titleColoursFollowTheActiveWindow();
    void buttonFacesAreWhatTheStylePaints();
    void buttonFacesCoverEveryState();
    void glyphBackgroundIsTransparent();
    void captionsReadOnEveryBackground_data();
    void captionsReadOnEveryBackground();
    void contrastRatioFollowsWcag();
    void copiedRowsAreSpreadsheetCells_data();
    void copiedRowsAreSpreadsheetCells();
    void copiedValueIsNamedShortAndPlain_data();
    void copiedValueIsNamedShortAndPlain();
    void insertKeepsItsFirstLine_data();
    void insertKeepsItsFirstLine();
    void windowFontFitsTheScreen_data();
    void windowFontFitsTheScreen();
    void paneNoticeSaysWhatHappened_data();
    void paneNoticeSaysWhatHappened();
    void engineStartNoticesAloneAreDropped();
    void cutsKeepCharactersWhole_data();
    void cutsKeepCharactersWhole();
};

// The title is the program path's file name, cut at its first dot, with its first character kept
// as it is and every later one lowered. Dots in folder names play no part, and a name that starts
// with a dot leaves nothing.
void RulesTest::titleComesFromProgramName_data() {
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/subnetcalc"
                           << "subnetcalc";
    QTest::newRow("cut at first dot") << "/opt/x/Sub.Net"
                                      << "Sub";
    QTest::newRow("later letters lowered") << "ABC"
                                           << "Abc";
    QTest::newRow("windows program") << "C:/Program Files/Sorvan/SubnetCalc.exe"
                                     << "Subnetcalc";
    QTest::newRow("two dots") << "/a/IPCalc.tar.gz"
                              << "Ipcalc";
    QTest::newRow("dotted folder") << "/home/x.y/Tool"
                                   << "Tool";
    // The first character is never raised: "sUBNET" keeps its small "s" while "UBNET" is lowered,
    // giving "subnet".
    QTest::newRow("first kept as is") << "/bin/sUBNET"
                                      << "subnet";
    // Cutting ".hidden" at its first dot leaves the empty text before it, so the title is empty.
    QTest::newRow("starts with dot") << "/bin/.hidden"
                                     << "";
    QTest::newRow("non-ascii") << QString::fromUtf8("/bin/ÉCLAIR") << QString::fromUtf8("Éclair");
    QTest::newRow("empty") << ""
                           << "";
}

void RulesTest::titleComesFromProgramName() {
    QFETCH(QString, programPath);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(programPath), title);
}

// The row names give the rule: a full stop is added only when the last character's code is above
// that of "." itself. Letters, digits, "/" and characters beyond ASCII get one; "'", "-", "!", a
// space and "." do not, and an empty message stays empty.
void RulesTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'abc' is not a valid integer value"
                            << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "error 5"
                           << "error 5.";
    QTest::newRow("quote sorts before dot") << "'5/24'"
                                            << "'5/24'";
    QTest::newRow("slash sorts after dot") << "a/"
                                           << "a/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("hyphen sorts before dot") << "x-"
                                             << "x-";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("space") << "trailing "
                           << "trailing ";
    QTest::newRow("non-ascii") << QString::fromUtf8("網路") << QString::fromUtf8("網路.");
    QTest::newRow("empty") << ""
                           << "";
}

void RulesTest::errorTextEndsWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// The quoted part is isolated when it holds right-to-left text of any strong class (Hebrew,
// Arabic letters), Arabic-Indic digits or any direction control, numbers beside it or not; any
// isolate marks it holds are balanced first. Left-to-right text and messages without a quoted
// part are left alone.
void RulesTest::errorTextIsolatesQuotedDirection_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // Every right-to-left row ends with this tail; being made of letters, it gets the full stop,
    // while the quoted part between the two apostrophes is wrapped.
    const QString tail = QStringLiteral("' is not a valid integer value");
    const QString isolated = tail + ".";
    auto quoted = [&](const char* text) { return "'" + QString::fromUtf8(text) + tail; };
    // Expected form: a first strong isolate (U+2068) right after the opening apostrophe and a pop
    // directional isolate (U+2069) right before the closing one.
    auto shownIsolated = [&](const char* text) {
        return "'\u2068" + QString::fromUtf8(text) + "\u2069" + isolated;
    };
    // Each row of this table is one kind of text that must turn on isolation, so each is run
    // through the same pair of builders.
    const char* const turning[][2] = {
        {"hebrew beside numbers", "12 \u05E9\u05DC\u05D5\u05DD 34"},
        {"arabic letters beside numbers", "12 \u0639\u062F\u062F 34"},
        {"arabic-indic digits", "\u0661\u0662"},
        {"right-to-left mark", "5\u200F"},
        {"right-to-left embedding", "\u202Babc"},
        {"right-to-left override", "\u202Eabc"},
        {"left-to-right embedding", "\u202Aabc"},
        {"left-to-right override", "\u202Dabc"},
        {"pop directional formatting", "abc\u202C"},
        {"first strong isolate", "\u2068abc\u2069"},
        {"right-to-left isolate", "\u2067abc\u2069"},
        {"left-to-right isolate", "\u2066abc\u2069"},
    };
    for (const auto& [name, text] : turning) {
        QTest::newRow(name) << quoted(text) << shownIsolated(text);
    }
    // Three isolates are opened and none is closed, so three pops are added inside the wrapper
    // before its own closing pop, four pops in all.
    QTest::newRow("unclosed isolates")
        << quoted("\u2067\u2066\u2068a") << shownIsolated("\u2067\u2066\u2068a\u2069\u2069\u2069");
    // Two pops come before any opening, so two extra first strong isolates are put right after the
    // wrapper's own opening, three openings in a row, and the text keeps its stray pops.
    QTest::newRow("stray pops") << quoted("\u2069\u2069\u202Ea")
                                << "'\u2068\u2068\u2068" +
                                       QString::fromUtf8("\u2069\u2069\u202Ea") + "\u2069" +
                                       isolated;
    // The second pop has no isolate left to close, so exactly one extra opening is added, giving
    // two openings before the text.
    QTest::newRow("pop after its isolate")
        << quoted("\u2067a\u2069\u2069")
        << "'\u2068\u2068" + QString::fromUtf8("\u2067a\u2069\u2069") + "\u2069" + isolated;
    QTest::newRow("left-to-right only") << quoted("12 abc") << quoted("12 abc") + ".";
    QTest::newRow("right-to-left outside the quotes") << "\u05D0 'abc' \u05D1"
                                                      << "\u05D0 'abc' \u05D1.";
    // With only one apostrophe there is no quoted part, so nothing is wrapped even around Hebrew;
    // only the full stop rule applies.
    QTest::newRow("one apostrophe")
        << QString::fromUtf8("'\u05D0") << QString::fromUtf8("'\u05D0.");
    // The message ends with the closing apostrophe, which sorts before ".", so it is wrapped but
    // gets no full stop.
    QTest::newRow("quoted part at the end")
        << QString::fromUtf8("x '\u05D0'") << QString::fromUtf8("x '\u2068\u05D0\u2069'");
    // The quoted part runs from the first apostrophe to the last, so the inner apostrophe stays
    // inside the wrap together with the Hebrew.
    QTest::newRow("first and last apostrophes")
        << QString::fromUtf8("a'b'\u05D0'c") << QString::fromUtf8("a'\u2068b'\u05D0\u2069'c.");
}

void RulesTest::errorTextIsolatesQuotedDirection() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// The test's font, and the height of `text` wrapped at `width` in it.
QFontMetrics TestMetrics() {
    // A fixed family at a fixed 13-pixel size, so that the heights the tests measure depend only
    // on the text and width.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return QFontMetrics(font);
}

// The bounding rectangle is made a million pixels tall so that the wrapped height is never clipped
// by it.
int WrappedHeight(const QString& text, int width) {
    return TestMetrics()
        .boundingRect(QRect(0, 0, width, 1'000'000), Qt::TextWordWrap, text)
        .height();
}

// Text that fits comes back as it is; longer text keeps as much of each end as fits, with "…"
// where the middle was, and is not cut further than it needs: it fills more than half the room.
void RulesTest::fittedTextKeepsBothEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    // About nine thousand characters of short words between "first" and "last", so the ends are
    // easy to find after the middle is cut out.
    const QString words = "first " + QString("ab ").repeated(3000) + "last";
    QTest::newRow("fits") << QStringLiteral("'abc' is not a valid integer value.") << 200;
    QTest::newRow("short words, a few lines") << words << 80;
    QTest::newRow("short words, many lines") << words << 600;
    QTest::newRow("lines") << "head\n" + QString("line\n").repeated(400) + "tail" << 300;
    const QString tenLines = QString("line\n").repeated(9) + "last";
    // The room is set to exactly the height the text wraps to, so this row checks that a text
    // fitting to the pixel, the "<=" case, comes back untouched.
    QTest::newRow("exactly fills the room") << tenLines << WrappedHeight(tenLines, 300);
}

void RulesTest::fittedTextKeepsBothEnds() {
    QFETCH(QString, text);
    QFETCH(int, height);
    constexpr int Width = 300;
    // The same width is passed both as the room's width and as the widest line, so no word here
    // counts as too long.
    const QString fitted = FittedText(text, TestMetrics(), Width, Width, height);
    QVERIFY(WrappedHeight(fitted, Width) <= height);
    if (WrappedHeight(text, Width) <= height) {
        QCOMPARE(fitted, text);
        return;
    }
    // Exactly one ellipsis marks the single place where the middle was taken out.
    QCOMPARE(fitted.count(QChar(0x2026)), 1);
    // The ellipsis is not counted; of the kept characters the head gets kept / 2 and the tail the
    // rest, so with an odd count the tail holds one more.
    const qsizetype kept = fitted.size() - 1;
    QCOMPARE(fitted.left(kept / 2), text.left(kept / 2));
    QCOMPARE(fitted.right(kept - kept / 2), text.right(kept - kept / 2));
    // The cut may cost up to one line more than half the room; anything below that means the
    // fitting removed more than it had to.
    QVERIFY2(WrappedHeight(fitted, Width) > height / 2 - TestMetrics().lineSpacing(),
             qPrintable(QString::number(WrappedHeight(fitted, Width))));
}

// A word longer than the widest line gets a zero-width space after every run of as many
// characters as the line holds on average (at least 8), counted afresh after each space.
void RulesTest::fittedTextBreaksLongWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("charactersPerLine");
    QTest::addColumn<QString>("broken");
    const QString zwsp(QChar(0x200B));
    // Ten characters per line: 25 "x" become 10, a break, 10, a break and the last 5.
    QTest::newRow("one long word")
        << QString(25, u'x') << 10
        << QString(10, u'x') + zwsp + QString(10, u'x') + zwsp + QString(5, u'x');
    QTest::newRow("a space starts a new run")
        << QString(12, u'a') + " " + QString(12, u'b') << 10
        << QString(10, u'a') + zwsp + "aa " + QString(10, u'b') + zwsp + "bb";
    QTest::newRow("exactly a line") << QString(10, u'x') << 10 << QString(10, u'x');
    // A widest line of zero characters is raised to the floor of 8, so 9 "x" break after the
    // eighth.
    QTest::newRow("at least 8") << QString(9, u'x') << 0 << QString(8, u'x') + zwsp + "x";
}

void RulesTest::fittedTextBreaksLongWords() {
    QFETCH(QString, text);
    QFETCH(int, charactersPerLine);
    QFETCH(QString, broken);
    const QFontMetrics metrics = TestMetrics();
    // The widest line is given in pixels as so many average characters, so the rule's own count of
    // characters per line comes back as the test's number.
    const int widestLine = charactersPerLine * metrics.averageCharWidth();
    QCOMPARE(FittedText(text, metrics, 100'000, widestLine, 100'000), broken);
}

// Neither the cuts nor the breaks fall between the two halves of a character outside the
// Basic Multilingual Plane.
void RulesTest::fittedTextNeverSplitsACharacter() {
    const QFontMetrics metrics = TestMetrics();
    for (const int height : {20, 40, 80, 160}) {
        for (const int length : {301, 302, 603}) {
            // An odd length puts an "a" first, moving every surrogate pair to odd offsets; 302 and
            // 603 test pairs at both even and odd offsets.
            const QString text = QStringLiteral("a").repeated(length % 2) +
                                 QString::fromUtf8("\U0001F600").repeated(length / 2);
            const QString fitted = FittedText(text, metrics, 200, 200, height);
            for (qsizetype i = 0; i < fitted.size(); ++i) {
                // A surrogate is only allowed when it is half of a pair whose other half sits
                // right next to it in the result.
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
void RulesTest::fittedTextMeasuresOnlyWhatLaysOutQuickly() {
    const QFontMetrics metrics = TestMetrics();
    const QString huge = "head " + QString("ab ").repeated(100'000) + "tail";
    const QString measured = FittedText(huge, metrics, 100'000, 100'000, 1'000'000'000);
    // 20,001 is the 20,000 kept characters plus the ellipsis, 10,000 from each end.
    QCOMPARE(measured.size(), 20'001);
    QCOMPARE(measured.left(10'000), huge.left(10'000));
    QCOMPARE(measured.right(10'000), huge.right(10'000));
    // 6666 times "ab " plus "ab" is exactly 20,000 characters, the most that passes through uncut.
    const QString longestWhole = QString("ab ").repeated(6666) + "ab";
    QCOMPARE(longestWhole.size(), 20'000);
    QCOMPARE(FittedText(longestWhole, metrics, 100'000, 100'000, 1'000'000'000), longestWhole);

    // With no height at all, 16 characters are still returned whole, since cutting them would
    // leave nothing worth reading.
    QCOMPARE(FittedText(QString(16, u'x'), metrics, 10'000, 10'000, 0), QString(16, u'x'));
    // 17 characters are cut to 4 from each end with the ellipsis between, nine characters in all.
    QCOMPARE(FittedText(QString(17, u'x'), metrics, 10'000, 10'000, 0),
             QString(4, u'x') + QChar(0x2026) + QString(4, u'x'));
}

void RulesTest::lengthsScaleWithDigitHeight_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("scaled");
    // At a digit height of 13 every design length comes back unchanged, 13 being the design's own
    // digit height.
    for (const int length : {0, 2, 13, 21, 89, 287, 815}) {
        QTest::addRow("%d at 13", length) << length << 13 << length;
    }
    // The expected values match design × digitHeight ÷ 13 rounded to nearest: 815 × 15 ÷ 13 =
    // 940.4 gives 940.
    QTest::newRow("815 at 15") << 815 << 15 << 940;
    QTest::newRow("483 at 15") << 483 << 15 << 557;
    QTest::newRow("89 at 15") << 89 << 15 << 103;
    QTest::newRow("815 at 16") << 815 << 16 << 1003;
    QTest::newRow("100 at 16") << 100 << 16 << 123;
    QTest::newRow("13 at 16") << 13 << 16 << 16;
    QTest::newRow("815 at 26") << 815 << 26 << 1630;
    QTest::newRow("17 at 26") << 17 << 26 << 34;
    // 1 × 19 ÷ 13 = 1.46 rounds down to 1, while 1 × 20 ÷ 13 = 1.54 rounds up to 2.
    QTest::newRow("1 at 19 rounds down") << 1 << 19 << 1;
    QTest::newRow("1 at 20 rounds up") << 1 << 20 << 2;
}

void RulesTest::lengthsScaleWithDigitHeight() {
    QFETCH(int, design);
    QFETCH(int, digitHeight);
    QFETCH(int, scaled);
    QCOMPARE(ScaleLength(design, digitHeight), scaled);
}

// The window font's size is the design size scaled by the screen's dots per inch over 96,
// rounded to the nearest whole pixel, halves up.
void RulesTest::windowFontRoundsToWholePixels_data() {
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<int>("pixels");
    // 107 dpi gives 14.49 pixels, just short of a half.
    const int table[][2] = {{72, 10},  {96, 13},  {107, 14}, {110, 15}, {120, 16}, {144, 20},
                            {168, 23}, {192, 26}, {216, 29}, {240, 33}, {288, 39}};
    // Worked: 13 × 72 ÷ 96 = 9.75 gives 10, and 13 × 240 ÷ 96 = 32.5 is a half and goes up to 33.
    for (const auto& [dotsPerInch, pixels] : table) {
        QTest::addRow("%d dpi", dotsPerInch) << dotsPerInch << pixels;
    }
}

void RulesTest::windowFontRoundsToWholePixels() {
    QFETCH(int, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(WindowFont(dotsPerInch).pixelSize(), pixels);
}

// The title bar takes the selection's colours while its window is active, and the inactive
// window's colours otherwise.
void RulesTest::titleColoursFollowTheActiveWindow() {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(4, 5, 6));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(7, 8, 9));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(10, 11, 12));
    // Only this window is given the test palette; the second window exists so that activating it
    // takes activity away from the first.
    QWidget window;
    window.setPalette(palette);
    QWidget other;
    // Both windows must be shown and exposed before either can be made active.
    for (QWidget* shown : {&window, &other}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }

    window.activateWindow();
    // Activation comes from the window system after the call returns, so the check is retried
    // until it holds.
    QTRY_VERIFY(window.isActiveWindow());
    // Active state: background from the active Highlight and text from the active HighlightedText.
    TTitleColours colours = TitleColours(&window);
    QCOMPARE(colours.background, QColor(1, 2, 3));
    QCOMPARE(colours.text, QColor(4, 5, 6));

    other.activateWindow();
    // Once the other window is active this one is inactive, and the colours switch to the inactive
    // Window and WindowText.
    QTRY_VERIFY(!window.isActiveWindow());
    colours = TitleColours(&window);
    QCOMPARE(colours.background, QColor(7, 8, 9));
    QCOMPARE(colours.text, QColor(10, 11, 12));
}

// The faces a caption stands on are read off the button as the style paints it: a gradient of
// several shades on an ordinary button, and the theme's button face itself where the style
// paints no face, as on a flat button at rest.
void RulesTest::buttonFacesAreWhatTheStylePaints() {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    QPushButton button("Start");
    button.setPalette(palette);
    button.resize(80, 30);
    // Default buttons are among those painted with a gradient; the faces read off must still
    // number more than one.
    button.setDefault(true);
    const QList<QColor> faces = PaintedButtonFaces(&button);
    QVERIFY2(faces.size() > 1, qPrintable(QString::number(faces.size())));
    for (const QColor& face : faces) {
        // Each shade must lie within 40 of the palette's button lightness, so only the face itself
        // is read, not the frame or the caption.
        QVERIFY2(qAbs(face.lightness() - palette.color(QPalette::Button).lightness()) < 40,
                 qPrintable(face.name()));
    }
    // At rest a flat button has no painted face, so the palette's button colour itself must be
    // among the faces.
    button.setFlat(true);
    QVERIFY(PaintedButtonFaces(&button).contains(QColor(0x42, 0x42, 0x45)));
}

namespace {

// A style that paints a button's face in one colour for each state it may be in.
class TStateColourStyle : public QProxyStyle {
public:
    // The states are tried in a fixed order: pressed wins over the pointer, the pointer over
    // focus, and a button in none of them is yellow.
    static QColor FaceColour(QStyle::State state) {
        if (state & State_Sunken) {
            return Qt::red;
        }
        if (state & State_MouseOver) {
            return Qt::green;
        }
        return state & State_HasFocus ? Qt::blue : Qt::yellow;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Only the button's bevel is replaced by one plain colour; frame, label and focus are
        // still painted by the base style.
        if (element == CE_PushButtonBevel) {
            painter->fillRect(option->rect, FaceColour(option->state));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// The caption must read on the face at rest, under the pointer, pressed and with the focus.
void RulesTest::buttonFacesCoverEveryState() {
    // The style is declared before the button, so the button is destroyed first; a widget does not
    // own a style given by setStyle.
    TStateColourStyle style;
    QPushButton button("Start");
    button.setStyle(&style);
    button.resize(80, 30);
    // For the test to pass, the faces must include one painted with each of the four states below.
    const QList<QColor> faces = PaintedButtonFaces(&button);
    for (const QStyle::State state : {QStyle::State_None, QStyle::State_MouseOver,
                                      QStyle::State_Sunken, QStyle::State_HasFocus}) {
        const QColor face = TStateColourStyle::FaceColour(state);
        QVERIFY2(faces.contains(face), qPrintable(face.name()));
    }
}

// The background is the strip's bottom-left colour. Every other corner of each half, and the two
// pixels beside the bottom-left one, have a colour of their own, part of the picture, and stay as
// drawn: a glyph keyed on any other pixel fails.
// The disabled glyph is the strip's second half, drawn darker here.
void RulesTest::glyphBackgroundIsTransparent() {
    // This olive sits in the bottom-left pixel of both densities' strips and is the colour the
    // glyph must make transparent.
    const QColor background(128, 128, 0);
    // Three outer corners and the two neighbours of the bottom-left pixel carry their own colours,
    // so choosing the background from any of them fails; (5, 5) is inside the picture.
    const QList<QPair<QPoint, QColor>> drawn = {
        {QPoint(0, 0), QColor(200, 0, 0)},     {QPoint(17, 0), QColor(0, 0, 200)},
        {QPoint(17, 17), QColor(200, 200, 0)}, {QPoint(1, 17), QColor(90, 0, 90)},
        {QPoint(0, 16), QColor(0, 90, 90)},    {QPoint(5, 5), QColor(0, 160, 0)}};
    // A detail that only the strip drawn for density 2 has: one of its own pixels.
    const QPoint fineDetail(11, 11);
    const QColor fine(0, 200, 200);
    // A strip is 36 by 18 design pixels: the normal glyph on the left half, and on the right half,
    // 18 pixels further, the same picture darker for the disabled glyph.
    auto strip = [&](int density) {
        QImage image(36 * density, 18 * density, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        const QSize pixel(density, density);
        for (const auto& [at, colour] : drawn) {
            painter.fillRect(QRect(at * density, pixel), colour);
            // Each design pixel is a density by density square, so at density 2 the point (5, 5)
            // fills device pixels (10, 10) to (11, 11).
            painter.fillRect(QRect((at + QPoint(18, 0)) * density, pixel), colour.darker());
        }
        if (density == 2) {
            // This device pixel lies in the (5, 5) square and is repainted only in the density 2
            // strip, so a blow-up of the density 1 strip would show green there instead.
            painter.fillRect(QRect(fineDetail, QSize(1, 1)), fine);
        }
        return image;
    };
    const QIcon glyph = ButtonGlyph({strip(1), strip(2)});

    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        for (const qreal density : {1.0, 2.0}) {
            // The same 18 by 18 design size is asked for at both densities and in both modes; the
            // image must come back with density × 18 device pixels per side.
            const QImage shown = glyph.pixmap(QSize(18, 18), density, mode).toImage();
            QCOMPARE(shown.size(), QSize(18, 18) * density);
            // Turns a design pixel into the device pixel at its top-left, so one set of points
            // serves both densities.
            auto at = [&](QPoint designPixel) { return shown.pixel(designPixel * density); };
            // The bottom-left pixel and the untouched middle (9, 9) both held the background and
            // must now be fully transparent.
            QCOMPARE(qAlpha(at(QPoint(0, 17))), 0);
            QCOMPARE(qAlpha(at(QPoint(9, 9))), 0);
            for (const auto& [designPixel, colour] : drawn) {
                QCOMPARE(QColor(at(designPixel)), mode == QIcon::Normal ? colour : colour.darker());
            }
        }
    }

    // On a screen of density 2 the glyph is the strip drawn at twice the size, not a blow-up.
    const QPixmap sharp = glyph.pixmap(QSize(18, 18), 2.0, QIcon::Normal);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // The fine pixel shows only if the density 2 strip was used itself, not the density 1 strip
    // scaled up.
    QCOMPARE(QColor(sharp.toImage().pixel(fineDetail)), fine);
}

void RulesTest::captionsReadOnEveryBackground_data() {
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::addColumn<QColor>("caption");
    // An empty colour in the caption column means the test expects some other shade than navy and
    // checks it by its search rule instead.
    const QColor navy(0, 0, 128);
    QTest::newRow("classic button face") << QList<QColor>{QColor(240, 240, 240)} << navy;
    QTest::newRow("white") << QList<QColor>{Qt::white} << navy;
    QTest::newRow("darker theme") << QList<QColor>{QColor(0x42, 0x42, 0x45)} << QColor();
    QTest::newRow("black") << QList<QColor>{Qt::black} << QColor();
    QTest::newRow("mid grey") << QList<QColor>{QColor(128, 128, 128)} << QColor();
    // A face painted in several shades: the caption reads on the worst of them.
    QTest::newRow("light face, one darker shade")
        << QList<QColor>{QColor(240, 240, 240), Qt::white, QColor(0x77, 0x77, 0x77)} << QColor();
    QTest::newRow("dark face, one lighter shade")
        << QList<QColor>{QColor(0x42, 0x42, 0x45), QColor(0x4c, 0x55, 0x5d)} << QColor();
    // Navy must reach 4.5:1 on both light faces to be chosen.
    QTest::newRow("light faces") << QList<QColor>{Qt::white, QColor(230, 230, 230)} << navy;
    // Navy falls just short here, and the next shade darker is the nearest that reads.
    QTest::newRow("one step from navy")
        << QList<QColor>{QColor(159, 112, 225)} << QColor::fromHsl(240, 255, 63);
}

// Navy where it reaches 4.5:1 on every background; elsewhere the shade of its blue nearest navy
// that does.
void RulesTest::captionsReadOnEveryBackground() {
    QFETCH(QList<QColor>, backgrounds);
    QFETCH(QColor, caption);
    // The search asks only for shades that exist: Qt warns of any other.
    QTest::failOnWarning(QRegularExpression(".*"));
    // The chosen colour must reach 4.5:1 on the worst of all the given backgrounds, not on their
    // average.
    const QColor chosen = CaptionColour(backgrounds);
    auto worstContrast = [&](const QColor& text) {
        // 21 is the highest ratio there is, so any real background lowers it.
        double worst = 21;
        for (const QColor& background : backgrounds) {
            worst = std::min(worst, ContrastRatio(text, background));
        }
        return worst;
    };
    QVERIFY2(worstContrast(chosen) >= 4.5, qPrintable(chosen.name()));
    if (caption.isValid()) {
        QCOMPARE(chosen, caption);
        return;
    }
    // A substitute keeps navy's hue 240 and full saturation; only its lightness moves.
    QCOMPARE(chosen.hslHue(), 240);
    QCOMPARE(chosen.hslSaturation(), 255);
    // Navy's lightness is 64, (128 + 0) ÷ 2; the "one step from navy" row expects 63, one step
    // darker.
    const int navyLightness = QColor(0, 0, 128).lightness();
    const int towardNavy = chosen.lightness() > navyLightness ? -1 : 1;
    const QColor nearer = QColor::fromHsl(240, 255, chosen.lightness() + towardNavy);
    // The shade one step closer to navy must fail, which proves the chosen one is the nearest that
    // reads.
    QVERIFY(worstContrast(nearer) < 4.5);
}

void RulesTest::contrastRatioFollowsWcag() {
    // Black on white is the largest ratio, 21, and a colour on itself the smallest, 1.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    // Navy on the darker theme's face reaches only about 1.6, far below 4.5, which is why those
    // rows expect another shade.
    QVERIFY(qAbs(ContrastRatio(QColor(0, 0, 128), QColor(0x42, 0x42, 0x45)) - 1.6) < 0.05);
}

// A list of two columns and the given rows: enough to show how rows and the table are joined.
std::unique_ptr<QStandardItemModel> TwoColumnList(const QList<QStringList>& rows) {
    // The model starts with two columns and no rows; it takes ownership of the items appended to
    // it, and the unique pointer owns the model.
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({"Size", "Mask"});
    for (const QStringList& row : rows) {
        // Each row must hold at least two values; at() fails on a shorter list.
        model->appendRow({new QStandardItem(row.at(0)), new QStandardItem(row.at(1))});
    }
    return model;
}

void RulesTest::copiedRowsAreSpreadsheetCells_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("table");
    QTest::newRow("plain") << QList<QStringList>{{"8", "255.255.255.248"},
                                                 {"16", "255.255.255.240"}}
                           << "8\t255.255.255.248"
                           << "Size\tMask\n8\t255.255.255.248\n16\t255.255.255.240\n";
    // Each tab, carriage return and line feed inside a value becomes one space, so "\r\n" becomes
    // two spaces and the cells and rows stay aligned.
    QTest::newRow("tab and line breaks inside a value")
        << QList<QStringList>{{"a\tb", "c\nd\r\ne"}} << "a b\tc d  e"
        << "Size\tMask\na b\tc d  e\n";
    // Empty values still leave their cells: one row of two empty values is a single tab.
    QTest::newRow("empty values keep their cells") << QList<QStringList>{{"", ""}} << "\t"
                                                   << "Size\tMask\n\t\n";
    // With no rows there is no first row to copy, only the header line, which like every table
    // line ends with a line feed.
    QTest::newRow("no rows") << QList<QStringList>{} << QString() << "Size\tMask\n";
}

void RulesTest::copiedRowsAreSpreadsheetCells() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, firstRow);
    QFETCH(QString, table);
    const auto model = TwoColumnList(rows);
    // RowCopyText is asked only for a row that exists.
    if (!rows.isEmpty()) {
        QCOMPARE(RowCopyText(*model, 0), firstRow);
    }
    QCOMPARE(TableCopyText(*model), table);
}

void RulesTest::copiedValueIsNamedShortAndPlain_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("note");
    const QString forty(40, u'x');
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("mask") << "255.255.255.248"
                          << "Copy \"255.255.255.248\""
                          << "255.255.255.248 copied";
    // The caption doubles "&" so it is shown as itself rather than marking the next letter as a
    // shortcut; the note keeps the value as it is.
    QTest::newRow("ampersand shown as itself") << "a&b.c.d.8"
                                               << "Copy \"a&&b.c.d.8\""
                                               << "a&b.c.d.8 copied";
    // Only the caption replaces the tab with a space; the note still holds the tab.
    QTest::newRow("tab would start a shortcut") << "a\tb"
                                                << "Copy \"a b\""
                                                << "a\tb copied";
    QTest::newRow("forty characters whole")
        << forty << "Copy \"" + forty + "\"" << forty + " copied";
    // Forty characters are the most shown whole; a forty-first brings the cut and the ellipsis, in
    // both caption and note.
    QTest::newRow("longer cut short")
        << forty + "y"
        << "Copy \"" + forty + ellipsis + "\"" << forty + ellipsis + " copied";
    // The emoji's pair would take positions 40 and 41, so keeping forty would split it; the cut
    // falls before it, keeping 39 characters.
    const QString surrogateAtCut = QString(39, u'x') + QString::fromUtf8("\U0001F600") + "z";
    QTest::newRow("no half character")
        << surrogateAtCut << "Copy \"" + QString(39, u'x') + ellipsis + "\""
        << QString(39, u'x') + ellipsis + " copied";
}

void RulesTest::copiedValueIsNamedShortAndPlain() {
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QString, note);
    QCOMPARE(ValueCopyCaption(value), caption);
    QCOMPARE(ValueCopiedNote(value), note);
}

// The box's text just after an insert, with the cursor after the inserted part.
void RulesTest::insertKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    // The cursor is after the inserted line feed at 13; what remains is the first line, with the
    // cursor at its end, 12.
    QTest::newRow("line feed") << "192.168.1.77\n" << 13 << "192.168.1.77" << 12;
    QTest::newRow("carriage return and line feed") << "192.168.1.77\r\n"
                                                   << 14 << "192.168.1.77" << 12;
    QTest::newRow("two lines") << "192.168.1.77\n10.0.0.1" << 21 << "192.168.1.77" << 12;
    QTest::newRow("carriage return alone") << "1.2.3.4\r5" << 9 << "1.2.3.4" << 7;
    // The text is "abx\nyc" with the cursor after "y": the break and "y" go, the "c" after the
    // cursor stays, and the cursor lands at 3, after "x".
    QTest::newRow("into the middle") << "ab"
                                        "x\ny"
                                        "c"
                                     << 5 << "abxc" << 3;
    QTest::newRow("line separator") << QString::fromUtf8("1.2.3.4\u2028x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("paragraph separator")
        << QString::fromUtf8("1.2.3.4\u2029x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("next line") << QString::fromUtf8("1.2.3.4\u0085x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("vertical tab and form feed") << "1.2.3.4\v\fx" << 10 << "1.2.3.4" << 7;
    QTest::newRow("tab stays") << "1.2.3.4\tx" << 9 << "1.2.3.4\tx" << 9;
    QTest::newRow("no line break") << "192.168.1.10" << 5 << "192.168.1.10" << 5;
    // Only a line break was inserted, so everything goes and the cursor returns to 0.
    QTest::newRow("only a line break") << "\n" << 1 << "" << 0;
    // The cursor sits before the break, yet the break and all after it still go and the cursor
    // moves to 2, the end of what is kept.
    QTest::newRow("cursor before the break") << "ab\ncd" << 1 << "ab" << 2;
}

void RulesTest::insertKeepsItsFirstLine() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    // Besides returning the kept text, the function moves the cursor, which is passed in by
    // reference.
    QCOMPARE(KeepFirstLineOfInsert(text, cursor), kept);
    // The cursor variable itself has been changed by the call and must now hold the kept cursor.
    QCOMPARE(cursor, keptCursor);
}

// "AR PL UMing TW" is 13 pixels high at 13 px, 16 at 16, 20 at 18, 21 at 19, 22 at 20, 27 at 25
// and 28 at 26. The window with its title bar and frame is taken as 823 by 517 design pixels.
void RulesTest::windowFontFitsTheScreen_data() {
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("pixels");
    // Worked: at 192 dpi the density allows 13 × 192 ÷ 96 = 26 pixels, and a large screen takes
    // the window at that size.
    QTest::newRow("192 dpi on a large screen") << 192 << QSize(2560, 1600) << 26;
    QTest::newRow("192 dpi on a 1080-line screen") << 192 << QSize(1920, 1080) << 25;
    // At 26 pixels the digits are 28 high, and 517 × 28 ÷ 13 = 1113.5 rounds to 1114: the height
    // needed, met exactly here.
    QTest::newRow("192 dpi, just tall enough") << 192 << QSize(1920, 1114) << 26;
    // One line short of 1114 rules out 26, so 25 is used: its digits are 27 high and 517 × 27 ÷ 13
    // ≈ 1074 fits.
    QTest::newRow("192 dpi, one line short") << 192 << QSize(1920, 1113) << 25;
    // Here the width decides: at 18 pixels 823 × 20 ÷ 13 ≈ 1266 fits in 1280, while 19 pixels
    // would need about 1330.
    QTest::newRow("192 dpi, narrow") << 192 << QSize(1280, 900) << 18;
    // 144 dpi would allow 13 × 144 ÷ 96 = 19.5, that is 20 pixels, but the 1024-pixel width holds
    // only 16, which needs 823 × 16 ÷ 13 ≈ 1013.
    QTest::newRow("144 dpi on 1024 by 768") << 144 << QSize(1024, 768) << 16;
    QTest::newRow("96 dpi, never below the design") << 96 << QSize(800, 600) << 13;
    QTest::newRow("192 dpi, never below the design") << 192 << QSize(640, 480) << 13;
    // At 72 dpi the density gives 10 pixels, which is kept even though the screen leaves room for
    // more and it is below the design's 13.
    QTest::newRow("72 dpi, never above the density") << 72 << QSize(640, 480) << 10;
}

void RulesTest::windowFontFitsTheScreen() {
    QFETCH(int, dotsPerInch);
    QFETCH(QSize, available);
    QFETCH(int, pixels);
    // Installed before fitting so that the font's digit heights are those listed above.
    InstallWindowFontSubstitutes();
    QCOMPARE(FittingWindowFont(dotsPerInch, available).pixelSize(), pixels);
}

void RulesTest::paneNoticeSaysWhatHappened_data() {
    using Kind = TPageProblem::Kind;
    // The kind is stored as an int and turned back into the enum when the row is run.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("notice");
    const QString host = "www.sorvan.example";
    QTest::newRow("not found") << int(Kind::HostNotFound) << host << 0
                               << "The start page cannot be shown: www.sorvan.example was not "
                                  "found.";
    QTest::newRow("refused") << int(Kind::ConnectionRefused) << host << 0
                             << "The start page cannot be shown: www.sorvan.example refused the "
                                "connection.";
    QTest::newRow("lost") << int(Kind::ConnectionLost) << host << 0
                          << "The start page cannot be shown: www.sorvan.example closed the "
                             "connection without sending it.";
    QTest::newRow("no answer") << int(Kind::NoAnswer) << host << 0
                               << "The start page cannot be shown: www.sorvan.example did not "
                                  "answer in time.";
    QTest::newRow("http error") << int(Kind::HttpError) << host << 503
                                << "The start page cannot be shown: www.sorvan.example answered "
                                   "with error 503.";
    QTest::newRow("page ended") << int(Kind::PageEnded) << host << 0
                                << "The start page cannot be shown: the page from "
                                   "www.sorvan.example stopped unexpectedly.";
    QTest::newRow("unreachable") << int(Kind::Unreachable) << host << 0
                                 << "The start page cannot be shown: www.sorvan.example could not "
                                    "be reached.";
    // Without a host the notice names no server and says "its server" instead.
    QTest::newRow("no host") << int(Kind::Unreachable) << QString() << 0
                             << "The start page cannot be shown: its server could not be reached.";
}

void RulesTest::paneNoticeSaysWhatHappened() {
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(int, httpStatus);
    QFETCH(QString, notice);
    // The kind, host and HTTP status are given in that order to build the page problem.
    QCOMPARE(PaneNoticeText({TPageProblem::Kind(kind), host, httpStatus}), notice);
}

namespace {

// Every message that reaches RecordMessage is collected here, in order, for the comparison at the
// end.
QStringList PassedOn;

// The type and context are ignored; only the text is recorded.
void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    PassedOn << message;
}

} // namespace

// The engine's start notices go nowhere; every other message, even one that begins like
// them or names the engine, goes on as it came.
void RulesTest::engineStartNoticesAloneAreDropped() {
    // The recorder must be installed first, so that the handler DropEngineStartNotices puts in
    // front of it passes the remaining messages on to the recorder.
    const QtMessageHandler testHandler = qInstallMessageHandler(RecordMessage);
    // After this call the four start notices below must go nowhere, while every other message
    // reaches the recorder.
    DropEngineStartNotices();
    qWarning("Qt WebEngine seems to be initialized from a plugin. Please set "
             "Qt::AA_ShareOpenGLContexts using QCoreApplication::setAttribute and "
             "QSGRendererInterface::OpenGLRhi using QQuickWindow::setGraphicsApi before "
             "constructing QGuiApplication.");
    qWarning("Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is "
             "created.");
    qWarning("No suitable graphics backend found");
    qWarning("The following paths were searched for Qt WebEngine dictionaries:\n"
             "  /usr/share/hunspell-bdic/\nbut could not find it.\n"
             "Spellchecking can not be enabled.\n");
    qWarning("Qt WebEngine failed to start");
    // This is only the start of a dropped notice, so it must still be passed on: whole notices are
    // dropped, not their beginnings.
    qWarning("No suitable");
    qCritical("a critical message");
    // QtTest's own handler is put back so that later tests report their messages as usual.
    qInstallMessageHandler(testHandler);
    QCOMPARE(PassedOn,
             (QStringList{"Qt WebEngine failed to start", "No suitable", "a critical message"}));
}

// Every cut of a text that is shown or spoken: its head, its tail, and the head marked as cut.
void RulesTest::cutsKeepCharactersWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("cut");
    const QString face = QString::fromUtf8("\U0001F600");
    const QString ellipsis = QString(QChar(0x2026));
    // A count at or above the length leaves the text whole in all three results, with no ellipsis.
    QTest::newRow("shorter") << "abc" << 5 << "abc"
                             << "abc"
                             << "abc";
    QTest::newRow("exactly") << "abcd" << 4 << "abcd"
                             << "abcd"
                             << "abcd";
    QTest::newRow("longer") << "abcdef" << 4 << "abcd"
                            << "cdef"
                            << "abcd" + ellipsis;
    // Count 3 would end the head and begin the tail between the two halves of an emoji, so both
    // are one shorter: "ab" and "ef".
    QTest::newRow("a pair at each cut") << "ab" + face + "cd" + face + "ef" << 3 << "ab"
                                        << "ef"
                                        << "ab" + ellipsis;
    // Here three units include a whole pair, so the head keeps "a" with its emoji and the tail its
    // emoji with "e".
    QTest::newRow("a pair just inside each cut")
        << "a" + face + "bcd" + face + "e" << 3 << "a" + face << face + "e"
        << "a" + face + ellipsis;
    // One unit cannot hold the leading emoji, so the head is empty and the cut is the ellipsis
    // alone; the tail's "x" fits.
    QTest::newRow("nothing kept") << face + "x" << 1 << ""
                                  << "x" << ellipsis;
    QTest::newRow("none asked for") << "abc" << 0 << ""
                                    << "" << ellipsis;
    // Nothing is cut, so nothing is split: an unpaired half at either end stays.
    const QString unpaired = QChar(0xDC00) + QString("ab") + QChar(0xD800);
    // Four units keep the whole four-unit text, so the unpaired halves at both ends come back
    // unchanged.
    QTest::newRow("unpaired halves, nothing cut")
        << unpaired << 4 << unpaired << unpaired << unpaired;
}

void RulesTest::cutsKeepCharactersWhole() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    QFETCH(QString, cut);
    QCOMPARE(HeadOf(text, count), head);
    QCOMPARE(TailOf(text, count), tail);
    QCOMPARE(CutShort(text, count), cut);
}

// QTEST_MAIN makes a full application object, which the shown widgets, the buttons and the pixmaps
// need.
QTEST_MAIN(RulesTest)
#include "RulesTest.moc"
