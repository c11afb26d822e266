// The browser pane's start after the first paint and a pause, and its notice for a start page that
// cannot be had.
#include "DarkPalette.h"
#include "FocusMark.h"
#include "RealEngine.h"
#include "ScreenPixels.h"
#include "StateGuards.h"
#include "WindowFixture.h"
#include "appearance/CaptionColour.h"
#include "panehost/BrowserPane.h"
#include "panehost/PaneNotice.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

// Counts what happens to a native window: being shown, hidden, or having its surface made anew.
class SurfaceWatcher : public QObject {
public:
    explicit SurfaceWatcher(QWindow* window) { window->installEventFilter(this); }

    int Events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::PlatformSurface:
            ++Events;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

class PaneStartTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void calculationDoesNotWaitForPane();
    void paneStartsWhenUserPauses();
    void keysTypedWhileThePaneStartsAllArrive();
    void windowIsNotRecreatedWhenPaneStarts();
    void startPageIsRequestedOnce();
    void unreachableStartPageIsAskedForOnce();
    void noticeTriesAgainUntilThePageShows_data();
    void noticeTriesAgainUntilThePageShows();
    void noticeReadsOnADarkTheme();
    void noticeButtonShowsItsFocus_data();
    void noticeButtonShowsItsFocus();
    void noStartPageStartsNothing();

private:
    void OpenUntilNotice(std::unique_ptr<TPageServer> server);
};

// Opens the window on `server` and waits until the pane shows its notice in the page's place.
void PaneStartTest::OpenUntilNotice(std::unique_ptr<TPageServer> server) {
    OpenWindow(std::move(server));
    WaitForPane();
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->Notice->isVisible(), 10000);
}

void PaneStartTest::calculationDoesNotWaitForPane() {
    QVERIFY(!Window->WebBrowser->View());
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
    QVERIFY(!Window->WebBrowser->View());
    QCOMPARE(Server->CountOf("GET /show.php"), 0);
}

void PaneStartTest::paneStartsWhenUserPauses() {
    REQUIRE_REAL_ENGINE();
    // Typing with short pauses holds the engine's start off ...
    QElapsedTimer typing;
    typing.start();
    Window->IpaddressEdit->setFocus();
    while (typing.elapsed() < 800) {
        QTest::keyClick(Window->IpaddressEdit, Qt::Key_1);
        QTest::qWait(60);
        QVERIFY(!Window->WebBrowser->View());
    }
    // ... and a pause lets it start.
    WaitForPane();
    QTRY_COMPARE_WITH_TIMEOUT(Server->CountOf("GET /show.php"), 1, 10000);
}

// Keys typed while the pane loads its module and opens the page all reach the address box, in
// order, and Enter then calculates: the start takes neither keys nor the focus. The typing starts
// just after the pause that lets the pane start, and the test checks that the page was opened
// while the keys were still coming.
void PaneStartTest::keysTypedWhileThePaneStartsAllArrive() {
    OpenWindow(std::make_unique<TPageServer>());
    Window->IpaddressEdit->setFocus();
    const QString address = "192.168.1." + QString("0").repeated(60) + "10";
    QProcess xdotool;
    xdotool.start("xdotool", {"sleep", "0.3", "type", "--delay", "15", address});
    QVERIFY(xdotool.waitForStarted());
    bool openedWhileTyping = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        openedWhileTyping = openedWhileTyping ||
                            (Window->WebBrowser->View() && xdotool.state() == QProcess::Running &&
                             !Window->IpaddressEdit->text().isEmpty());
    });
    watch.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 20000);
    QCOMPARE(xdotool.exitCode(), 0);
    QVERIFY(openedWhileTyping);
    QTRY_COMPARE(Window->IpaddressEdit->text(), address);
    QCOMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    PressOnScreen("Return");
    QTRY_COMPARE(ListRows(), Rows192);
}

// The window is composed in software from its first paint to its close: the pane's arrival
// neither re-creates its native window nor maps it again.
void PaneStartTest::windowIsNotRecreatedWhenPaneStarts() {
    REQUIRE_REAL_ENGINE();
    QWindow* handle = Window->windowHandle();
    const WId before = Window->winId();
    QCOMPARE(handle->surfaceType(), QSurface::RasterSurface);
    SurfaceWatcher watcher(handle);

    WaitForPage();
    QTest::qWait(200);
    QCOMPARE(Window->windowHandle(), handle);
    QCOMPARE(Window->winId(), before);
    QCOMPARE(handle->surfaceType(), QSurface::RasterSurface);
    QCOMPARE(watcher.Events, 0);
    QVERIFY(Window->WebBrowser->View()->isVisible());
}

void PaneStartTest::startPageIsRequestedOnce() {
    REQUIRE_REAL_ENGINE();
    WaitForPage();
    QTest::qWait(300);
    QCOMPARE(Server->CountOf("GET /show.php"), 1);
    QCOMPARE(Window->WebBrowser->View()->property("url").toUrl(), Server->Url("/show.php"));
}

// A start page that cannot be had is asked for once: the pane says why in a notice of its own in
// the view's place, and nothing more is asked for.
void PaneStartTest::unreachableStartPageIsAskedForOnce() {
    REQUIRE_REAL_ENGINE();
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenUntilNotice(std::move(server));
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QCOMPARE(notice->Text->text(), "The start page cannot be shown: 127.0.0.1 closed the "
                                   "connection without sending it.");
    QVERIFY(notice->TryAgain->isVisible());
    QVERIFY(!Window->WebBrowser->View()->isVisible());
    // The pane lays the notice out at a later turn of the event loop.
    QTRY_COMPARE(notice->geometry(), Window->WebBrowser->rect());
    QTest::qWait(3000);
    QCOMPARE(Server->RequestLines(), QList<QByteArray>{"GET /show.php"});
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
}

// The notice's button is the pane's stop in the tab order; a screen reader hears the notice as
// the button takes the focus, and Enter or Space on it asks again. Once the server answers, the
// page shows in the notice's place and has the focus.
void PaneStartTest::noticeTriesAgainUntilThePageShows_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter") << "Return";
    QTest::newRow("Space") << "space";
}

void PaneStartTest::noticeTriesAgainUntilThePageShows() {
    REQUIRE_REAL_ENGINE();
    QFETCH(QString, key);
    auto server = std::make_unique<TPageServer>();
    server->Answer("503 Service Unavailable", "");
    OpenUntilNotice(std::move(server));
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    const QString said = "The start page cannot be shown: 127.0.0.1 answered with error 503.";
    QCOMPARE(notice->Text->text(), said);

    Window->ListView->setFocus();
    PressOnScreen("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), notice->TryAgain);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(notice->TryAgain);
    QCOMPARE(button->text(QAccessible::Name), "Try Again");
    QCOMPARE(button->text(QAccessible::Description), said);
    PressOnScreen("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    PressOnScreen("shift+Tab");
    QTRY_COMPARE(QApplication::focusWidget(), notice->TryAgain);

    // Still failing: the notice stays, and the button keeps the focus.
    PressOnScreen(key);
    QTRY_COMPARE_WITH_TIMEOUT(Server->CountOf("GET /show.php"), 2, 10000);
    QTest::qWait(500);
    QVERIFY(notice->isVisible());
    QCOMPARE(QApplication::focusWidget(), notice->TryAgain);

    Server->Answer("200 OK", "<html><head><title>back</title></head><body></body></html>");
    PressOnScreen(key);
    QWidget* view = Window->WebBrowser->View();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    QVERIFY(!notice->isVisible());
    QCOMPARE(view->property("title").toString(), "back");
    QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(Server->CountOf("GET /show.php"), 3);
    QVERIFY(!Window->IpaddressEdit->hasFocus());
}

// On a dark theme the notice stands on the theme's page colour, its text readable on it, as the
// display shows it.
void PaneStartTest::noticeReadsOnADarkTheme() {
    REQUIRE_REAL_ENGINE();
    const TPaletteGuard palette;
    const QPalette dark = DarkPalette(QApplication::palette());
    QApplication::setPalette(dark);
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenUntilNotice(std::move(server));
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QTest::qWait(300);
    const QImage shown = OnScreen(notice->Text);
    const QColor background = QColor::fromRgb(CommonestInRow(shown, 0));
    QCOMPARE(background, dark.color(QPalette::Base));
    double strongest = 1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            strongest = std::max(strongest, ContrastRatio(shown.pixelColor(x, y), background));
        }
    }
    QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
}

void PaneStartTest::noticeButtonShowsItsFocus_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Try Again looks different with the keyboard's focus than without it, as the display shows it,
// and what marks the focus stands out from what it replaced by 3:1 or more (WCAG 2.4.7 and
// 1.4.11), as Start's ring does.
void PaneStartTest::noticeButtonShowsItsFocus() {
    REQUIRE_REAL_ENGINE();
    QFETCH(bool, dark);
    const TPaletteGuard palette;
    if (dark) {
        QApplication::setPalette(DarkPalette(QApplication::palette()));
    }
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenUntilNotice(std::move(server));
    QPushButton* tryAgain = Window->WebBrowser->Notice->TryAgain;
    QTRY_VERIFY(tryAgain->isVisible());
    Window->IpaddressEdit->setFocus();
    QTRY_VERIFY(Window->IpaddressEdit->hasFocus());
    QTest::qWait(100);
    const QImage without = OnScreen(tryAgain);
    tryAgain->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tryAgain->hasFocus());
    const auto mark = FocusMarkOnScreen(without, [tryAgain] { return OnScreen(tryAgain); });
    QVERIFY2(mark, "Try Again looks the same with the focus");
    QVERIFY2(mark->Contrast() >= 3, qPrintable(mark->Describe()));
}

// A build without a start page loads no engine and asks for nothing: the pane says so in one
// line, and the tab order goes round the other three stops.
void PaneStartTest::noStartPageStartsNothing() {
    OpenWindowOn(QUrl());
    QTest::qWait(1500);
    QVERIFY(!Window->WebBrowser->View());
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->Text->text(), "There is no start page.");
    QVERIFY(!notice->TryAgain->isVisible());

    Window->ListView->setFocus();
    for (QWidget* next :
         {static_cast<QWidget*>(Window->IpaddressEdit), static_cast<QWidget*>(Window->BitBtn1),
          static_cast<QWidget*>(Window->ListView)}) {
        PressOnScreen("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    PressOnScreen("shift+Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->BitBtn1);
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
    QVERIFY(!Window->WebBrowser->View());
}

WINDOW_TEST_MAIN(PaneStartTest)

#include "PaneStartTest.moc"
