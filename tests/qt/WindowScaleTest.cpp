// The window's layout on screens of other densities, with Qt's own scaling off and the real
// Ming face: the program scales the font by the screen's dots per inch, then every length by the
// measured digit height over 13. Run once per density (QT_FONT_DPI); the expected figures for
// each are worked out by hand from the design and the face's measured heights.
#include "DarkPalette.h"
#include "FocusMark.h"
#include "ScreenPixels.h"
#include "app/Application.h"
#include "appearance/CaptionColour.h"
#include "panehost/BrowserPane.h"
#include "window/SubnetWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>

namespace {

struct DensityLayout {
    int windowFontPixels;
    int captionFontPixels;
    QSize client;
    QRect listView;
    QRect panel;
    QRect webBrowser;
    QRect addressBox;
    QRect button;
    QRect banner;
    QPoint caption;
    int firstColumn;
    int otherColumns;
};

// "AR PL UMing TW" is 11 pixels high at 10 px, 13 at 13 px, 16 at 16 px, 22 at 20 px, 25 at
// 23 px and 28 at 26 px. At 72, 144 and 168 dots per inch the font's size falls between whole
// pixels (9.75, 19.5 and 22.75), where rounding and cutting it give different layouts.
const std::map<int, DensityLayout> Layouts = {
    {72,
     {10,
      11,
      {690, 409},
      {0, 75, 690, 243},
      {0, 318, 690, 91},
      {2, 2, 686, 87},
      {359, 32, 133, 19},
      {494, 30, 63, 21},
      {0, 0, 690, 75},
      {288, 34},
      85,
      102}},
    {96,
     {13,
      13,
      {815, 483},
      {0, 89, 815, 287},
      {0, 376, 815, 107},
      {2, 2, 811, 103},
      {424, 38, 157, 21},
      {584, 36, 75, 25},
      {0, 0, 815, 89},
      {340, 40},
      100,
      120}},
    {120,
     {16,
      16,
      {1003, 594},
      {0, 110, 1003, 353},
      {0, 463, 1003, 132},
      {2, 2, 998, 127},
      {522, 47, 193, 24},
      {719, 44, 92, 31},
      {0, 0, 1003, 110},
      {418, 49},
      123,
      148}},
    {144,
     {20,
      22,
      {1379, 817},
      {0, 151, 1379, 486},
      {0, 636, 1379, 181},
      {3, 3, 1372, 174},
      {718, 64, 266, 30},
      {988, 61, 127, 42},
      {0, 0, 1379, 151},
      {575, 68},
      169,
      203}},
    {168,
     {23,
      25,
      {1567, 929},
      {0, 171, 1567, 552},
      {0, 723, 1567, 206},
      {4, 4, 1560, 198},
      {815, 73, 302, 33},
      {1123, 69, 144, 48},
      {0, 0, 1567, 171},
      {654, 77},
      192,
      231}},
    {192,
     {26,
      28,
      {1755, 1040},
      {0, 192, 1755, 618},
      {0, 810, 1755, 230},
      {4, 4, 1747, 222},
      {913, 82, 338, 36},
      {1258, 78, 162, 54},
      {0, 0, 1755, 192},
      {732, 86},
      215,
      258}},
};

bool HasTwoColours(const QImage& shot) {
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != shot.pixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

// The colours a caption stands on: in each of the middle half of the rows, where the caption
// runs, the colour most of the row has.
QList<QColor> RowBackgrounds(const QImage& shot) {
    QList<QColor> backgrounds;
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
        backgrounds.append(QColor::fromRgb(CommonestInRow(shot, y)));
    }
    return backgrounds;
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void layoutFollowsDensity();
    void artworkMatchesPixelRatio();
    void panelIsRaisedOutsideAndLoweredInside();
    void paneIsAnEmptyPageUntilTheEngineArrives();
    void captionsReadOnLightAndDarkThemes_data();
    void captionsReadOnLightAndDarkThemes();
    void focusShowsOnEveryControl_data();
    void focusShowsOnEveryControl();
    void windowFitsASmallerScreen();

private:
    void OpenWindow();
    const DensityLayout& Expected() const;
    std::unique_ptr<TfmIpaddress> Window;
};

void WindowScaleTest::init() {
    OpenWindow();
}

void WindowScaleTest::OpenWindow() {
    Window = std::make_unique<TfmIpaddress>(QUrl("about:blank"));
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

void WindowScaleTest::cleanup() {
    Window.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

const DensityLayout& WindowScaleTest::Expected() const {
    const int dotsPerInch = qRound(Window->screen()->logicalDotsPerInchY());
    const auto layout = Layouts.find(dotsPerInch);
    if (layout == Layouts.end()) {
        qFatal("no expected layout for %d dots per inch", dotsPerInch);
    }
    return layout->second;
}

void WindowScaleTest::layoutFollowsDensity() {
    const DensityLayout& expected = Expected();
    QCOMPARE(Window->devicePixelRatioF(), 1.0);
    QCOMPARE(Window->font().pixelSize(), expected.windowFontPixels);
    QCOMPARE(Window->BitBtn1->font().pixelSize(), expected.captionFontPixels);
    QCOMPARE(Window->StaticText1->font().pixelSize(), expected.captionFontPixels);
    QCOMPARE(Window->size(), expected.client);
    QCOMPARE(Window->ListView->geometry(), expected.listView);
    QCOMPARE(Window->findChild<QWidget*>("Panel1")->geometry(), expected.panel);
    QCOMPARE(Window->findChild<QWidget*>("WebBrowser")->geometry(), expected.webBrowser);
    QCOMPARE(Window->IpaddressEdit->geometry(), expected.addressBox);
    QCOMPARE(Window->BitBtn1->geometry(), expected.button);
    QCOMPARE(Window->Image1->geometry(), expected.banner);
    QCOMPARE(Window->StaticText1->pos(), expected.caption);
    QHeaderView* header = Window->ListView->header();
    QCOMPARE(header->sectionSize(0), expected.firstColumn);
    for (int column = 1; column < header->count(); ++column) {
        QCOMPARE(header->sectionSize(column), expected.otherColumns);
    }
    // The caption fits its label and stays clear of the address box.
    const QLabel* caption = Window->StaticText1;
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) + 4 <= caption->width());
    QVERIFY(caption->geometry().right() < Window->IpaddressEdit->x());
    const QPushButton* button = Window->BitBtn1;
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width() +
                4 <=
            button->width());
}

// With Qt's own scaling (QT_SCALE_FACTOR) the pictures come from the artwork drawn for that
// density, not from blowing up the ordinary ones.
void WindowScaleTest::artworkMatchesPixelRatio() {
    const qreal ratio = Window->devicePixelRatioF();
    const int density = qRound(ratio);
    const QPixmap banner = Window->Image1->pixmap();
    QCOMPARE(banner.devicePixelRatio(), ratio);
    QCOMPARE(banner.size(), QSize(400, 88) * density);
    QCOMPARE(Window->ImageList1.front().pixmap(QSize(16, 16), ratio).size(),
             QSize(16, 16) * density);
    QCOMPARE(Window->BitBtn1->icon().pixmap(QSize(18, 18), ratio).size(), QSize(18, 18) * density);
}

// The pane's panel is edged by a raised bevel outside and a lowered one inside, a pixel each
// at every density: light at the top and left and dark at the right and foot on the outer ring,
// the other way round inside.
void WindowScaleTest::panelIsRaisedOutsideAndLoweredInside() {
    const QWidget* panel = Window->findChild<QWidget*>("Panel1");
    const QImage shot = OnScreen(panel);
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    // Along the top and down both sides: the foot may fall a pixel outside the window where
    // the scaled lengths round apart.
    const int across = shot.width() / 2;
    const int down = shot.height() / 2;
    QCOMPARE(QColor(shot.pixel(across, 0)), QColor(light));
    QCOMPARE(QColor(shot.pixel(across, 1)), QColor(dark));
    QCOMPARE(QColor(shot.pixel(0, down)), QColor(light));
    QCOMPARE(QColor(shot.pixel(1, down)), QColor(dark));
    QCOMPARE(QColor(shot.pixel(shot.width() - 1, down)), QColor(dark));
    QCOMPARE(QColor(shot.pixel(shot.width() - 2, down)), QColor(light));
    // The foot's inner row is always inside the window; its outer row where the lengths meet.
    QCOMPARE(QColor(shot.pixel(across, shot.height() - 2)), QColor(light));
    if (panel->geometry().bottom() <= Window->rect().bottom()) {
        QCOMPARE(QColor(shot.pixel(across, shot.height() - 1)), QColor(dark));
    }
}

// Until the engine's view arrives, the pane is an empty page in the theme's base colour, not the
// window's face showing through.
void WindowScaleTest::paneIsAnEmptyPageUntilTheEngineArrives() {
    QPalette palette = QApplication::style()->standardPalette();
    const QColor base(0x20, 0x40, 0x60);
    palette.setColor(QPalette::Base, base);
    QApplication::setPalette(palette);
    OpenWindow();
    // Once the window has been drawn on the display, as its caption shows.
    QTRY_VERIFY(HasTwoColours(OnScreen(Window->StaticText1)));
    const QWidget* pane = Window->WebBrowser;
    QCOMPARE(QColor(OnScreen(pane).pixel(pane->width() / 2, pane->height() / 2)), base);
    // Read before the engine was even loaded.
    QVERIFY(!Window->WebBrowser->View());
}

void WindowScaleTest::captionsReadOnLightAndDarkThemes_data() {
    QTest::addColumn<QColor>("windowColour");
    QTest::addColumn<QColor>("buttonFace");
    QTest::addColumn<bool>("navy");
    const QColor light(0xef, 0xef, 0xef);
    const QColor dark(0x42, 0x42, 0x45);
    QTest::newRow("light") << light << light << true;
    QTest::newRow("darker") << dark << dark << false;
    // Themes whose window and button-face colours differ: the captions stand on the button face,
    // which the window is filled with too.
    QTest::newRow("light window, dark button face") << light << dark << false;
    QTest::newRow("dark window, light button face") << dark << light << true;
}

// Navy on a light theme; on a dark one a lighter blue that still reaches 4.5:1 against what the
// screen shows behind the caption.
void WindowScaleTest::captionsReadOnLightAndDarkThemes() {
    QFETCH(QColor, windowColour);
    QFETCH(QColor, buttonFace);
    QFETCH(bool, navy);
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, windowColour);
    palette.setColor(QPalette::Button, buttonFace);
    QApplication::setPalette(palette);
    OpenWindow();

    for (const QWidget* captioned :
         {static_cast<QWidget*>(Window->StaticText1), static_cast<QWidget*>(Window->BitBtn1)}) {
        const QColor text = captioned->palette().color(
            captioned == Window->BitBtn1 ? QPalette::ButtonText : QPalette::WindowText);
        QCOMPARE(text == QColor(0, 0, 128), navy);
        QCOMPARE(text.hslHue(), 240);
        // Read from the display once the caption has been drawn there.
        QImage shot;
        QTRY_VERIFY(HasTwoColours(shot = OnScreen(captioned)));
        for (const QColor& background : RowBackgrounds(shot)) {
            QVERIFY2(ContrastRatio(text, background) >= 4.5,
                     qPrintable(text.name() + " on " + background.name()));
        }
    }
}

void WindowScaleTest::focusShowsOnEveryControl_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

namespace {

// The strongest contrast between a pixel of `after` and the same pixel of `before`, among those
// in `area` that differ: where a thin mark, such as a text caret, is drawn.
double StrongestChange(const QImage& before, const QImage& after, const QRect& area) {
    double strongest = 1;
    for (const QPoint& point : ChangedPixels(before, after)) {
        if (!area.contains(point)) {
            continue;
        }
        strongest = std::max(strongest, ContrastRatio(QColor::fromRgb(after.pixel(point)),
                                                      QColor::fromRgb(before.pixel(point))));
    }
    return strongest;
}

} // namespace

// Start, the empty list and the address box each look different with the keyboard's focus than
// without it, as the display shows them, and what marks the focus stands out by 3:1 or more
// (WCAG 2.4.7 and 1.4.11): on Start and the list, the mark against what it replaced; in the box,
// its caret, which blinks, so the screen is read until it shows.
void WindowScaleTest::focusShowsOnEveryControl() {
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setPalette(DarkPalette(QApplication::style()->standardPalette()));
        OpenWindow();
    }
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    QTRY_VERIFY(HasTwoColours(OnScreen(Window->StaticText1)));
    for (QWidget* control :
         {static_cast<QWidget*>(Window->BitBtn1), static_cast<QWidget*>(Window->ListView),
          static_cast<QWidget*>(Window->IpaddressEdit)}) {
        const QWidget* shown = control == Window->ListView ? Window->ListView->viewport() : control;
        const bool box = control == Window->IpaddressEdit;
        QWidget* elsewhere = box ? static_cast<QWidget*>(Window->BitBtn1)
                                 : static_cast<QWidget*>(Window->IpaddressEdit);
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
        QTest::qWait(100);
        const QImage without = OnScreen(shown);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        if (box) {
            // The caret's place, inside the frame, which shows the focus on its own too.
            const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
            const QRect caret =
                control->inputMethodQuery(Qt::ImCursorRectangle)
                    .toRect()
                    .intersected(control->rect().adjusted(frame, frame, -frame, -frame));
            QVERIFY(!caret.isEmpty());
            QTRY_VERIFY2(StrongestChange(without, OnScreen(shown), caret) >= 3, "no caret at 3:1");
            continue;
        }
        const auto mark = FocusMarkOnScreen(without, [shown] { return OnScreen(shown); });
        QVERIFY2(mark, qPrintable(control->objectName() + " looks the same with the focus"));
        QVERIFY2(mark->Contrast() >= 3,
                 qPrintable(control->objectName() + ": " + mark->Describe()));
    }
}

// On a screen too small for the window at its density (192 dots per inch on 1920 by 1080), the
// window takes the largest font with which it fits, with room for a title bar: 25 px, 27 high,
// for a client area of 815 and 483 times 27 over 13; its captions still fit. Run by its own test
// on such a screen; elsewhere it has nothing to check.
void WindowScaleTest::windowFitsASmallerScreen() {
    const QRect available = Window->screen()->availableGeometry();
    if (available.size() != QSize(1920, 1080) ||
        qRound(Window->screen()->logicalDotsPerInchY()) != 192) {
        QSKIP("needs a 1920 by 1080 screen at 192 dots per inch");
    }
    QCOMPARE(Window->font().pixelSize(), 25);
    QCOMPARE(Window->size(), QSize(1693, 1003));
    QVERIFY(available.contains(Window->frameGeometry()));
    const QLabel* caption = Window->StaticText1;
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) + 4 <= caption->width());
    QVERIFY(caption->geometry().right() < Window->IpaddressEdit->x());
    const QTreeView* list = Window->ListView;
    QVERIFY(list->header()->sectionSize(3) >
            list->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")));
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WindowScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowScaleTest.moc"
