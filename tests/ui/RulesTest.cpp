// The small rules of the window: the error boxes' title, their text, the layout's scaling, the
// Start button's glyph, the captions' colour and the texts copied from the result list.
#include "ui/ApplicationTitle.h"
#include "ui/ButtonGlyph.h"
#include "ui/CaptionColour.h"
#include "ui/ErrorBoxText.h"
#include "ui/LayoutScale.h"
#include "ui/ListCopyText.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

// Qt Test runs each private slot below as a test; a slot ending in _data fills a table of named
// rows, and the slot of the same name without it runs once per row, reading that row's columns
// with QFETCH.
class RulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleComesFromProgramName_data();
    void titleComesFromProgramName();
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void lengthsScaleWithDigitHeight_data();
    void lengthsScaleWithDigitHeight();
    void glyphBackgroundIsTransparent();
    void captionsReadOnEveryBackground_data();
    void captionsReadOnEveryBackground();
    void contrastRatioFollowsWcag();
    void copiedRowsAreSpreadsheetCells_data();
    void copiedRowsAreSpreadsheetCells();
    void copiedValueIsNamedShortAndPlain_data();
    void copiedValueIsNamedShortAndPlain();
};

// Each row shows how a title is taken from a path: the last path part up to its first dot, with
// its first character kept as it is and every later letter lowered. Dots in folder names do not
// count.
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
    // The cut is at the first dot, so "IPCalc.tar.gz" loses both ".tar" and ".gz" and gives
    // "Ipcalc".
    QTest::newRow("two dots") << "/a/IPCalc.tar.gz"
                              << "Ipcalc";
    QTest::newRow("dotted folder") << "/home/x.y/Tool"
                                   << "Tool";
    QTest::newRow("first kept as is") << "/bin/sUBNET"
                                      << "subnet";
    // Nothing stands before the first dot, so the title is empty.
    QTest::newRow("starts with dot") << "/bin/.hidden"
                                     << "";
    // Lowering is not limited to ASCII: "ÉCLAIR" becomes "Éclair".
    QTest::newRow("non-ascii") << QString::fromUtf8("/bin/ÉCLAIR") << QString::fromUtf8("Éclair");
    QTest::newRow("empty") << ""
                           << "";
}

void RulesTest::titleComesFromProgramName() {
    QFETCH(QString, programPath);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(programPath), title);
}

// A full stop is added only when the last character's code comes after '.' (0x2E). A letter, a
// digit, '/' (0x2F) and CJK text all get one. A quote (0x27), '-' (0x2D), '!', a space or a '.'
// already there leave the text as it is. Empty text stays empty.
void RulesTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'abc' is not a valid integer value"
                            << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "error 5"
                           << "error 5.";
    // The text ends in '\'' (0x27), which comes before '.', so no full stop is added even though
    // the text is not a sentence.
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

// A design length is scaled by digitHeight / 13 and rounded to the nearest integer. For example,
// 815 * 15 / 13 = 940.38 gives 940, and 89 * 15 / 13 = 102.69 gives 103.
void RulesTest::lengthsScaleWithDigitHeight_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("scaled");
    // At a digit height of 13 the factor is 1, so every length, 0 included, comes back unchanged.
    for (const int length : {0, 2, 13, 21, 89, 287, 815}) {
        QTest::addRow("%d at 13", length) << length << 13 << length;
    }
    QTest::newRow("815 at 15") << 815 << 15 << 940;
    QTest::newRow("483 at 15") << 483 << 15 << 557;
    QTest::newRow("89 at 15") << 89 << 15 << 103;
    QTest::newRow("815 at 16") << 815 << 16 << 1003;
    QTest::newRow("100 at 16") << 100 << 16 << 123;
    QTest::newRow("13 at 16") << 13 << 16 << 16;
    QTest::newRow("815 at 26") << 815 << 26 << 1630;
    QTest::newRow("17 at 26") << 17 << 26 << 34;
    // 19 / 13 ≈ 1.46 rounds down to 1, and 20 / 13 ≈ 1.54 rounds up to 2. A half is never hit, so
    // how ties round is left open.
    QTest::newRow("1 at 19 rounds down") << 1 << 19 << 1;
    QTest::newRow("1 at 20 rounds up") << 1 << 20 << 2;
}

void RulesTest::lengthsScaleWithDigitHeight() {
    QFETCH(int, design);
    QFETCH(int, digitHeight);
    QFETCH(int, scaled);
    QCOMPARE(ScaleLength(design, digitHeight), scaled);
}

// The background is the strip's bottom-left colour. Every other corner of each half has a colour
// of its own, part of the picture, and stays as drawn: a glyph keyed on any other corner fails.
// The disabled glyph is the strip's second half, drawn darker here.
void RulesTest::glyphBackgroundIsTransparent() {
    // This olive colour fills the whole strip. No pixel is drawn at design pixel (0, 17), so that
    // corner keeps it, and it is the colour the glyph must make clear.
    const QColor background(128, 128, 0);
    const QList<QPair<QPoint, QColor>> drawn = {{QPoint(0, 0), QColor(200, 0, 0)},
                                                {QPoint(17, 0), QColor(0, 0, 200)},
                                                {QPoint(17, 17), QColor(200, 200, 0)},
                                                {QPoint(5, 5), QColor(0, 160, 0)}};
    // A detail that only the strip drawn for density 2 has: one of its own pixels.
    const QPoint fineDetail(11, 11);
    // Device pixel (11, 11) at density 2 lies inside the 2×2 square of design pixel (5, 5). A
    // density-1 strip that was simply doubled would show green there instead of this colour.
    const QColor fine(0, 200, 200);
    // The strip is two 18×18 halves side by side. Every design pixel is drawn as a density ×
    // density square, and the second half repeats each drawn pixel, 18 design pixels to the right,
    // in a darker shade.
    auto strip = [&](int density) {
        QImage image(36 * density, 18 * density, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        const QSize pixel(density, density);
        for (const auto& [at, colour] : drawn) {
            painter.fillRect(QRect(at * density, pixel), colour);
            painter.fillRect(QRect((at + QPoint(18, 0)) * density, pixel), colour.darker());
        }
        if (density == 2) {
            painter.fillRect(QRect(fineDetail, QSize(1, 1)), fine);
        }
        return image;
    };
    // The icon gets both strips, so it can pick the one that matches the screen's density.
    const QIcon glyph = ButtonGlyph({strip(1), strip(2)});

    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        for (const qreal density : {1.0, 2.0}) {
            // Asked for at 18×18 logical pixels, the pixmap must come back with 18 × density
            // device pixels on each side.
            const QImage shown = glyph.pixmap(QSize(18, 18), density, mode).toImage();
            QCOMPARE(shown.size(), QSize(18, 18) * density);
            // Maps a design pixel to its top-left device pixel, so the same checks work at both
            // densities.
            auto at = [&](QPoint designPixel) { return shown.pixel(designPixel * density); };
            // Both the keyed corner and the undrawn centre (9, 9) must be fully transparent.
            QCOMPARE(qAlpha(at(QPoint(0, 17))), 0);
            QCOMPARE(qAlpha(at(QPoint(9, 9))), 0);
            for (const auto& [designPixel, colour] : drawn) {
                // In the Disabled mode the icon must show the strip's darker second half, and in
                // Normal mode the first.
                QCOMPARE(QColor(at(designPixel)), mode == QIcon::Normal ? colour : colour.darker());
            }
        }
    }

    // On a screen of density 2 the glyph is the strip drawn at twice the size, not a blow-up.
    const QPixmap sharp = glyph.pixmap(QSize(18, 18), 2.0, QIcon::Normal);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(QColor(sharp.toImage().pixel(fineDetail)), fine);
}

// An invalid caption colour means the row fixes no exact colour. The test then checks only that
// the chosen shade is the nearest passing one.
void RulesTest::captionsReadOnEveryBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("caption");
    QTest::newRow("classic button face") << QColor(240, 240, 240) << QColor(0, 0, 128);
    QTest::newRow("white") << QColor(Qt::white) << QColor(0, 0, 128);
    QTest::newRow("darker theme") << QColor(0x42, 0x42, 0x45) << QColor();
    QTest::newRow("black") << QColor(Qt::black) << QColor();
    QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor();
}

// Navy where it reaches 4.5:1; elsewhere the shade of its blue nearest navy that does.
void RulesTest::captionsReadOnEveryBackground() {
    QFETCH(QColor, background);
    QFETCH(QColor, caption);
    const QColor chosen = CaptionColour(background);
    // Whatever the background, the chosen caption must reach a contrast of at least 4.5:1.
    QVERIFY2(ContrastRatio(chosen, background) >= 4.5, qPrintable(chosen.name()));
    if (caption.isValid()) {
        QCOMPARE(chosen, caption);
        return;
    }
    // Any shade other than navy must keep navy's blue hue of 240.
    QCOMPARE(chosen.hslHue(), 240);
    const int navyLightness = QColor(0, 0, 128).lightness();
    // Takes one step of lightness from the chosen shade toward navy's lightness. That neighbour
    // must fall below 4.5:1, which shows no shade nearer navy would pass.
    const int towardNavy = chosen.lightness() > navyLightness ? -1 : 1;
    const QColor nearer = QColor::fromHsl(240, 255, chosen.lightness() + towardNavy);
    QVERIFY(ContrastRatio(nearer, background) < 4.5);
}

// Black on white gives the full 21:1 and a colour on itself gives 1:1. Navy on the dark grey
// 0x424245 gives only about 1.6:1, which is why that row expects a shade other than navy.
void RulesTest::contrastRatioFollowsWcag() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    QVERIFY(qAbs(ContrastRatio(QColor(0, 0, 128), QColor(0x42, 0x42, 0x45)) - 1.6) < 0.05);
}

// A list of two columns and the given rows: enough to show how rows and the table are joined.
std::unique_ptr<QStandardItemModel> TwoColumnList(const QList<QStringList>& rows) {
    // The model starts with no rows and two columns. appendRow takes ownership of the items, so
    // the model owns them.
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({"Size", "Mask"});
    for (const QStringList& row : rows) {
        // Each row must hold at least two strings, because at(0) and at(1) are read without a
        // check.
        model->appendRow({new QStandardItem(row.at(0)), new QStandardItem(row.at(1))});
    }
    return model;
}

void RulesTest::copiedRowsAreSpreadsheetCells_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("table");
    // Cells are joined by tabs and rows by "\n". The table starts with the header row, and every
    // line, the last included, ends with "\n".
    QTest::newRow("plain") << QList<QStringList>{{"8", "255.255.255.248"},
                                                 {"16", "255.255.255.240"}}
                           << "8\t255.255.255.248"
                           << "Size\tMask\n8\t255.255.255.248\n16\t255.255.255.240\n";
    // A tab or "\n" inside a value becomes one space, and "\r\n" becomes two spaces, as in
    // "c\nd\r\ne" → "c d  e". This keeps the cell and row breaks unambiguous.
    QTest::newRow("tab and line breaks inside a value")
        << QList<QStringList>{{"a\tb", "c\nd\r\ne"}} << "a b\tc d  e"
        << "Size\tMask\na b\tc d  e\n";
    // An empty value still keeps its tab, so the columns stay aligned.
    QTest::newRow("empty values keep their cells") << QList<QStringList>{{"", ""}} << "\t"
                                                   << "Size\tMask\n\t\n";
    // With no rows only the header line is copied, and no row text is asked for.
    QTest::newRow("no rows") << QList<QStringList>{} << QString() << "Size\tMask\n";
}

void RulesTest::copiedRowsAreSpreadsheetCells() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, firstRow);
    QFETCH(QString, table);
    const auto model = TwoColumnList(rows);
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
    // U+2026, the single-character ellipsis.
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("mask") << "255.255.255.248"
                          << "Copy \"255.255.255.248\""
                          << "255.255.255.248 copied";
    // In the caption '&' is doubled, because in Qt action text a single '&' marks a mnemonic. The
    // note is plain text and keeps it single.
    QTest::newRow("ampersand shown as itself") << "a&b.c.d.8"
                                               << "Copy \"a&&b.c.d.8\""
                                               << "a&b.c.d.8 copied";
    // In Qt action text a tab separates the shortcut text, so the caption shows a space. The note
    // keeps the tab.
    QTest::newRow("tab would start a shortcut") << "a\tb"
                                                << "Copy \"a b\""
                                                << "a\tb copied";
    QTest::newRow("forty characters whole")
        << forty << "Copy \"" + forty + "\"" << forty + " copied";
    // At 41 characters the value is cut to the first 40 and the ellipsis is added, in both the
    // caption and the note.
    QTest::newRow("longer cut short")
        << forty + "y"
        << "Copy \"" + forty + ellipsis + "\"" << forty + ellipsis + " copied";
    // The emoji is a surrogate pair at UTF-16 positions 39 and 40, so a cut at 40 would split it.
    // The cut therefore falls back to 39 characters before the ellipsis.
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

// QTEST_MAIN provides main, which runs every test slot. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(RulesTest)
#include "RulesTest.moc"
