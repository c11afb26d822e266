// The small rules of the window: the error boxes' title, their text, the layout's scaling, the
// Start button's glyph and the captions' colour.
#include "ui/ApplicationTitle.h"
#include "ui/ButtonGlyph.h"
#include "ui/CaptionColour.h"
#include "ui/ErrorBoxText.h"
#include "ui/LayoutScale.h"

#include <QtTest>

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
};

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
    QTest::newRow("first kept as is") << "/bin/sUBNET"
                                      << "subnet";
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

void RulesTest::lengthsScaleWithDigitHeight_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("digitHeight");
    QTest::addColumn<int>("scaled");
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
    QTest::newRow("1 at 19 rounds down") << 1 << 19 << 1;
    QTest::newRow("1 at 20 rounds up") << 1 << 20 << 2;
}

void RulesTest::lengthsScaleWithDigitHeight() {
    QFETCH(int, design);
    QFETCH(int, digitHeight);
    QFETCH(int, scaled);
    QCOMPARE(ScaleLength(design, digitHeight), scaled);
}

// The background is the strip's bottom-left colour; the top-left pixel here is part of the
// picture and stays as drawn.
void RulesTest::glyphBackgroundIsTransparent() {
    const QColor background(128, 128, 0);
    auto strip = [&](int density) {
        QImage image(36 * density, 18 * density, QImage::Format_RGB32);
        image.fill(background);
        image.setPixel(0, 0, qRgb(200, 0, 0));
        image.setPixel(5 * density, 5 * density, qRgb(0, 160, 0));
        image.setPixel(18 * density + 5 * density, 5 * density, qRgb(128, 128, 128));
        return image;
    };
    const QIcon glyph = ButtonGlyph({strip(1), strip(2)});

    const QImage normal = glyph.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = glyph.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(18, 18));
    QCOMPARE(qAlpha(normal.pixel(0, 17)), 0);
    QCOMPARE(qAlpha(normal.pixel(17, 0)), 0);
    QCOMPARE(QColor(normal.pixel(0, 0)), QColor(200, 0, 0));
    QCOMPARE(QColor(normal.pixel(5, 5)), QColor(0, 160, 0));
    QCOMPARE(qAlpha(disabled.pixel(0, 17)), 0);
    QCOMPARE(QColor(disabled.pixel(5, 5)), QColor(128, 128, 128));

    // On a screen of density 2 the glyph is the strip drawn at twice the size, not a blow-up.
    const QPixmap sharp = glyph.pixmap(QSize(18, 18), 2.0, QIcon::Normal);
    QCOMPARE(sharp.size(), QSize(36, 36));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(QColor(sharp.toImage().pixel(10, 10)), QColor(0, 160, 0));
    QCOMPARE(qAlpha(sharp.toImage().pixel(5, 5)), 0);
}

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
    QVERIFY2(ContrastRatio(chosen, background) >= 4.5, qPrintable(chosen.name()));
    if (caption.isValid()) {
        QCOMPARE(chosen, caption);
        return;
    }
    QCOMPARE(chosen.hslHue(), 240);
    const int navyLightness = QColor(0, 0, 128).lightness();
    const int towardNavy = chosen.lightness() > navyLightness ? -1 : 1;
    const QColor nearer = QColor::fromHsl(240, 255, chosen.lightness() + towardNavy);
    QVERIFY(ContrastRatio(nearer, background) < 4.5);
}

void RulesTest::contrastRatioFollowsWcag() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    QVERIFY(qAbs(ContrastRatio(QColor(0, 0, 128), QColor(0x42, 0x42, 0x45)) - 1.6) < 0.05);
}

QTEST_MAIN(RulesTest)
#include "RulesTest.moc"
