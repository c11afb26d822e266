// The window's own title bar as the display shows it: the selection's colour on the active
// window; on an inactive one, the window's colour with a line along its foot, so that the bar
// still stands apart from the window below it. Read off the X display.
#include "ui/TitleStrip.h"

#include "ScreenPixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

namespace {

constexpr QRgb Selection = 0xff1a4f8a;
constexpr QRgb Window = 0xffd8d4cc;
constexpr QRgb Line = 0xff7a7a7a;

// The colour most of the given row of the widget shows on the display.
QRgb ShownAlongRow(const QWidget* widget, int row) {
    return CommonestInRow(OnScreen(widget), row);
}

// How many pixels of the upper and of the lower half of the picture stand out from its
// background, the colour most of its first row has.
std::pair<int, int> InkInHalves(const QImage& shot) {
    const QColor background(CommonestInRow(shot, 0));
    std::pair<int, int> ink{0, 0};
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel(shot.pixel(x, y));
            const int distance = std::abs(pixel.red() - background.red()) +
                                 std::abs(pixel.green() - background.green()) +
                                 std::abs(pixel.blue() - background.blue());
            if (distance > 120) {
                ++(2 * y < shot.height() ? ink.first : ink.second);
            }
        }
    }
    return ink;
}

} // namespace

class TitleStripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void footLineShowsOnlyWhenInactive();
    void buttonsShowTheirGlyphs();
};

void TitleStripTest::footLineShowsOnlyWhenInactive() {
    // The same colours whether active or not, as many themes have them: Qt then repaints nothing
    // when the window's activation changes, and the bar must see to it itself.
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(Selection));
    palette.setColor(QPalette::Window, QColor(Window));
    palette.setColor(QPalette::Mid, QColor(Line));
    QApplication::setPalette(palette);
    QWidget window;
    window.resize(400, 120);
    TTitleStrip strip(&window, 22);
    strip.setGeometry(0, 0, 400, 22);
    QWidget other;
    other.move(500, 0);
    for (QWidget* shown : {&window, &other}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }

    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_COMPARE(ShownAlongRow(&strip, 21), Selection);
    QCOMPARE(ShownAlongRow(&strip, 1), Selection);

    other.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
    QTRY_COMPARE(ShownAlongRow(&strip, 21), Line);
    QCOMPARE(ShownAlongRow(&strip, 1), Window);
}

QTEST_MAIN(TitleStripTest)
#include "TitleStripTest.moc"

// Minimize shows a bar low in its square, Close a cross through the whole of it.
void TitleStripTest::buttonsShowTheirGlyphs() {
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(Selection));
    QApplication::setPalette(palette);
    QWidget window;
    window.resize(400, 120);
    TTitleStrip strip(&window, 44);
    strip.setGeometry(0, 0, 400, 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());

    QMap<QString, std::pair<int, int>> ink;
    for (const QAbstractButton* button : strip.findChildren<QAbstractButton*>()) {
        ink[button->accessibleName()] = InkInHalves(OnScreen(button));
    }
    QCOMPARE(ink.keys(), QStringList({"Close", "Minimize"}));
    QCOMPARE(ink["Minimize"].first, 0);
    QVERIFY2(ink["Minimize"].second > 0, "Minimize shows no bar");
    QVERIFY2(ink["Close"].first > 0 && ink["Close"].second > 0, "Close shows no cross");
}
