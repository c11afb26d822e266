// The window's appearance: the font's and the layout's scaling, the Start button's glyph and
// faces, and the captions' colours.
#include "appearance/ButtonFaces.h"
#include "appearance/ButtonGlyph.h"
#include "appearance/CaptionColour.h"
#include "appearance/FittingWindowFont.h"
#include "appearance/LayoutScale.h"
#include "appearance/WindowFont.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QtTest>
#include <algorithm>

class AppearanceRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lengthsScaleWithDigitHeight_data();
    void lengthsScaleWithDigitHeight();
    void windowFontRoundsToWholePixels_data();
    void windowFontRoundsToWholePixels();
    void buttonFacesAreWhatTheStylePaints();
    void buttonFacesCoverEveryState();
    void glyphBackgroundIsTransparent();
    void captionsReadOnEveryBackground_data();
    void captionsReadOnEveryBackground();
    void contrastRatioFollowsWcag();
    void windowFontFitsTheScreen_data();
    void windowFontFitsTheScreen();
};

void AppearanceRulesTest::lengthsScaleWithDigitHeight_data() {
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

void AppearanceRulesTest::lengthsScaleWithDigitHeight() {
    QFETCH(int, design);
    QFETCH(int, digitHeight);
    QFETCH(int, scaled);
    QCOMPARE(ScaleLength(design, digitHeight), scaled);
}

// The window font's size is the design size scaled by the screen's dots per inch over 96,
// rounded to the nearest whole pixel, halves up.
void AppearanceRulesTest::windowFontRoundsToWholePixels_data() {
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<int>("pixels");
    // 107 dpi gives 14.49 pixels, just short of a half.
    const int table[][2] = {{72, 10},  {96, 13},  {107, 14}, {110, 15}, {120, 16}, {144, 20},
                            {168, 23}, {192, 26}, {216, 29}, {240, 33}, {288, 39}};
    for (const auto& [dotsPerInch, pixels] : table) {
        QTest::addRow("%d dpi", dotsPerInch) << dotsPerInch << pixels;
    }
}

void AppearanceRulesTest::windowFontRoundsToWholePixels() {
    QFETCH(int, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(WindowFont(dotsPerInch).pixelSize(), pixels);
}

// The faces a caption stands on are read off the button as the style paints it: a gradient of
// several shades on an ordinary button, and the theme's button face itself where the style
// paints no face, as on a flat button at rest.
void AppearanceRulesTest::buttonFacesAreWhatTheStylePaints() {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    QPushButton button("Start");
    button.setPalette(palette);
    button.resize(80, 30);
    button.setDefault(true);
    const QList<QColor> faces = PaintedButtonFaces(&button);
    QVERIFY2(faces.size() > 1, qPrintable(QString::number(faces.size())));
    for (const QColor& face : faces) {
        QVERIFY2(qAbs(face.lightness() - palette.color(QPalette::Button).lightness()) < 40,
                 qPrintable(face.name()));
    }
    button.setFlat(true);
    QVERIFY(PaintedButtonFaces(&button).contains(QColor(0x42, 0x42, 0x45)));
}

namespace {

// A style that paints a button's face in one colour for each state it may be in.
class TStateColourStyle : public QProxyStyle {
public:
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
        if (element == CE_PushButtonBevel) {
            painter->fillRect(option->rect, FaceColour(option->state));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// The caption must read on the face at rest, under the pointer, pressed and with the focus.
void AppearanceRulesTest::buttonFacesCoverEveryState() {
    TStateColourStyle style;
    QPushButton button("Start");
    button.setStyle(&style);
    button.resize(80, 30);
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
void AppearanceRulesTest::glyphBackgroundIsTransparent() {
    const QColor background(128, 128, 0);
    const QList<QPair<QPoint, QColor>> drawn = {
        {QPoint(0, 0), QColor(200, 0, 0)},     {QPoint(17, 0), QColor(0, 0, 200)},
        {QPoint(17, 17), QColor(200, 200, 0)}, {QPoint(1, 17), QColor(90, 0, 90)},
        {QPoint(0, 16), QColor(0, 90, 90)},    {QPoint(5, 5), QColor(0, 160, 0)}};
    // A detail that only the strip drawn for density 2 has: one of its own pixels.
    const QPoint fineDetail(11, 11);
    const QColor fine(0, 200, 200);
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
    const QIcon glyph = ButtonGlyph({strip(1), strip(2)});

    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        for (const qreal density : {1.0, 2.0}) {
            const QImage shown = glyph.pixmap(QSize(18, 18), density, mode).toImage();
            QCOMPARE(shown.size(), QSize(18, 18) * density);
            auto at = [&](QPoint designPixel) { return shown.pixel(designPixel * density); };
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
    QCOMPARE(QColor(sharp.toImage().pixel(fineDetail)), fine);
}

void AppearanceRulesTest::captionsReadOnEveryBackground_data() {
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::addColumn<QColor>("caption");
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
    QTest::newRow("light faces") << QList<QColor>{Qt::white, QColor(230, 230, 230)} << navy;
    // Navy falls just short here, and the next shade darker is the nearest that reads.
    QTest::newRow("one step from navy")
        << QList<QColor>{QColor(159, 112, 225)} << QColor::fromHsl(240, 255, 63);
}

// Navy where it reaches 4.5:1 on every background; elsewhere the shade of its blue nearest navy
// that does.
void AppearanceRulesTest::captionsReadOnEveryBackground() {
    QFETCH(QList<QColor>, backgrounds);
    QFETCH(QColor, caption);
    // The search asks only for shades that exist: Qt warns of any other.
    QTest::failOnWarning(QRegularExpression(".*"));
    const QColor chosen = CaptionColour(backgrounds);
    auto worstContrast = [&](const QColor& text) {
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
    QCOMPARE(chosen.hslHue(), 240);
    QCOMPARE(chosen.hslSaturation(), 255);
    const int navyLightness = QColor(0, 0, 128).lightness();
    const int towardNavy = chosen.lightness() > navyLightness ? -1 : 1;
    const QColor nearer = QColor::fromHsl(240, 255, chosen.lightness() + towardNavy);
    QVERIFY(worstContrast(nearer) < 4.5);
}

void AppearanceRulesTest::contrastRatioFollowsWcag() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    QVERIFY(qAbs(ContrastRatio(QColor(0, 0, 128), QColor(0x42, 0x42, 0x45)) - 1.6) < 0.05);
}

// "AR PL UMing TW" is 13 pixels high at 13 px, 16 at 16, 20 at 18, 21 at 19, 22 at 20, 27 at 25
// and 28 at 26. The window with its title bar and frame is taken as 823 by 517 design pixels.
void AppearanceRulesTest::windowFontFitsTheScreen_data() {
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("pixels");
    QTest::newRow("192 dpi on a large screen") << 192 << QSize(2560, 1600) << 26;
    QTest::newRow("192 dpi on a 1080-line screen") << 192 << QSize(1920, 1080) << 25;
    QTest::newRow("192 dpi, just tall enough") << 192 << QSize(1920, 1114) << 26;
    QTest::newRow("192 dpi, one line short") << 192 << QSize(1920, 1113) << 25;
    QTest::newRow("192 dpi, narrow") << 192 << QSize(1280, 900) << 18;
    QTest::newRow("144 dpi on 1024 by 768") << 144 << QSize(1024, 768) << 16;
    QTest::newRow("96 dpi, never below the design") << 96 << QSize(800, 600) << 13;
    QTest::newRow("192 dpi, never below the design") << 192 << QSize(640, 480) << 13;
    QTest::newRow("72 dpi, never above the density") << 72 << QSize(640, 480) << 10;
}

void AppearanceRulesTest::windowFontFitsTheScreen() {
    QFETCH(int, dotsPerInch);
    QFETCH(QSize, available);
    QFETCH(int, pixels);
    InstallWindowFontSubstitutes();
    QCOMPARE(FittingWindowFont(dotsPerInch, available).pixelSize(), pixels);
}

QTEST_MAIN(AppearanceRulesTest)
#include "AppearanceRulesTest.moc"
