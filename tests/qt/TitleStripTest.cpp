// The window's own title bar as the display shows it: the selection's colour on the active
// window; on an inactive one, the window's colour with a line along its foot, so that the bar
// still stands apart from the window below it. Read off the X display.
#include "titlebar/TitleStrip.h"

#include "ScreenPixels.h"
#include "StateGuards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QtTest>

namespace {

constexpr QRgb Selection = 0xff1a4f8a;
constexpr QRgb Window = 0xffd8d4cc;
constexpr QRgb Line = 0xff7a7a7a;

// The colour most of the given row of the widget shows on the display.
QRgb ShownAlongRow(const QWidget* widget, int row) {
    return CommonestInRow(OnScreen(widget), row);
}

int Distance(const QColor& one, const QColor& other) {
    return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
           std::abs(one.blue() - other.blue());
}

// How a glyph shows on a picture: how many pixels of its upper and of its lower half stand out
// from the background (the colour most of its first row has), and how many of those are shades
// between the background and the darkest of them, as the smoothed edges of a line are.
struct TGlyphInk {
    int upper = 0;
    int lower = 0;
    int edges = 0;
};

TGlyphInk InkOf(const QImage& shot) {
    const QColor background(CommonestInRow(shot, 0));
    QColor ink = background;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (Distance(shot.pixel(x, y), background) > Distance(ink, background)) {
                ink = shot.pixel(x, y);
            }
        }
    }
    TGlyphInk glyph;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel(shot.pixel(x, y));
            if (Distance(pixel, background) > 120) {
                ++(2 * y < shot.height() ? glyph.upper : glyph.lower);
            }
            if (Distance(pixel, background) > 30 && Distance(pixel, ink) > 30) {
                ++glyph.edges;
            }
        }
    }
    return glyph;
}

// A window with the title bar along its top.
struct TWindowWithStrip {
    explicit TWindowWithStrip(int stripHeight,
                              TTitleStrip::TKind kind = TTitleStrip::TKind::MainWindow)
        : Strip(&Host, stripHeight, kind) {
        Host.resize(400, 120);
        Strip.setGeometry(0, 0, 400, stripHeight);
    }

    QWidget Host;
    TTitleStrip Strip;
};

} // namespace

class TitleStripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void footLineShowsOnlyWhenInactive();
    void buttonsShowTheirGlyphs();
    void buttonsKeepOneGapToTheEdges();
    void windowMenuIsFreedWhenItCloses();
};

void TitleStripTest::footLineShowsOnlyWhenInactive() {
    // The same colours whether active or not, as many themes have them: Qt then repaints nothing
    // when the window's activation changes, and the bar must see to it itself.
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(Selection));
    palette.setColor(QPalette::Window, QColor(Window));
    palette.setColor(QPalette::Mid, QColor(Line));
    const TPaletteGuard paletteBefore;
    QApplication::setPalette(palette);
    TWindowWithStrip window(22);
    QWidget other;
    other.move(500, 0);
    for (QWidget* shown : {&window.Host, &other}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }

    window.Host.activateWindow();
    QTRY_VERIFY(window.Host.isActiveWindow());
    QTRY_COMPARE(ShownAlongRow(&window.Strip, 21), Selection);
    QCOMPARE(ShownAlongRow(&window.Strip, 1), Selection);

    other.activateWindow();
    QTRY_VERIFY(!window.Host.isActiveWindow());
    QTRY_COMPARE(ShownAlongRow(&window.Strip, 21), Line);
    QCOMPARE(ShownAlongRow(&window.Strip, 1), Window);
}

// Minimize shows a bar low in its square, Close a smoothed cross through the whole of it.
void TitleStripTest::buttonsShowTheirGlyphs() {
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(Selection));
    const TPaletteGuard paletteBefore;
    QApplication::setPalette(palette);
    TWindowWithStrip window(44);
    window.Host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.Host));
    window.Host.activateWindow();
    QTRY_VERIFY(window.Host.isActiveWindow());

    QMap<QString, TGlyphInk> ink;
    for (const QAbstractButton* button : window.Strip.findChildren<QAbstractButton*>()) {
        ink[button->accessibleName()] = InkOf(OnScreen(button));
    }
    QCOMPARE(ink.keys(), QStringList({"Close", "Minimize"}));
    QCOMPARE(ink["Minimize"].upper, 0);
    QVERIFY2(ink["Minimize"].lower > 0, "Minimize shows no bar");
    QVERIFY2(ink["Close"].upper > 0 && ink["Close"].lower > 0, "Close shows no cross");
    // The cross's slanted lines are smoothed, not stepped.
    QVERIFY2(ink["Close"].edges > 0, "the cross has stepped edges");
}

// The buttons stand at the strip's right end, as far (an eighth of its height) from its top,
// bottom and right edge as from each other, at every size the window gives the strip. A dialog's
// bar has Close alone, where the main window's has it.
void TitleStripTest::buttonsKeepOneGapToTheEdges() {
    for (const int height : {22, 33, 44}) {
        for (const auto kind : {TTitleStrip::TKind::MainWindow, TTitleStrip::TKind::Dialog}) {
            TWindowWithStrip window(height, kind);
            window.Host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window.Host));
            const int gap = height / 8;
            QMap<QString, QRect> buttons;
            for (const QAbstractButton* button : window.Strip.findChildren<QAbstractButton*>()) {
                buttons[button->accessibleName()] = button->geometry();
            }
            const bool dialog = kind == TTitleStrip::TKind::Dialog;
            QCOMPARE(buttons.keys(),
                     dialog ? QStringList({"Close"}) : QStringList({"Close", "Minimize"}));
            const QRect close = buttons["Close"];
            QCOMPARE(close.right(), window.Strip.width() - 1 - gap);
            if (!dialog) {
                QCOMPARE(buttons["Minimize"].right(), close.left() - 1 - gap);
            }
            for (const QRect& button : buttons) {
                QCOMPARE(button.top(), gap);
                QCOMPARE(button.bottom(), height - 1 - gap);
            }
        }
    }
}

// Alt+Space opens the window menu; once closed, the menu is freed, so that opening it again and
// again leaves nothing behind in the window.
void TitleStripTest::windowMenuIsFreedWhenItCloses() {
    TWindowWithStrip window(22);
    window.Host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.Host));
    for (int opening = 0; opening < 2; ++opening) {
        QTest::keyClick(&window.Host, Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(menu.isNull());
    }
}

QTEST_MAIN(TitleStripTest)
#include "TitleStripTest.moc"
