// The window as a native Wayland client, driven as a user drives it: weston draws its desktop
// into an X display, xdotool clicks and types there, weston hands the input to the window, and
// the screen is read off the X server to find where weston put the window.
#include "FocusMark.h"
#include "PageServer.h"
#include "app/Application.h"
#include "panehost/BrowserPane.h"
#include "panehost/PaneNotice.h"
#include "titlebar/TitleButton.h"
#include "titlebar/TitleStrip.h"
#include "window/SubnetWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// The desktop's colour, as with-weston-on-x paints it.
constexpr char DesktopColour[] = "00ff00";

QStringList Row(const QTreeView* list, int row) {
    QStringList texts;
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        texts << list->model()->index(row, column).data().toString();
    }
    return texts;
}

const QStringList FirstRow192 = {"1", "192.168.1.10", "192.168.1.10", "255.255.255.255",
                                 "192.168.1.10"};

void XDoTool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute("xdotool", arguments), 0);
}

} // namespace

class WaylandInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void clickTypeAndEnterFillTheList();
    void tabGoesRoundTheWindow();
    void ctrlTabLeavesAPageThatKeepsTheKeyboard();
    void errorBoxComesUpAndEnterClosesIt();
    void focusShowsOnEveryControl();
    void dragOnTheTitleBarMovesTheWindow();
    void windowMenuOpensFromTheBarAndTheKeyboard_data();
    void windowMenuOpensFromTheBarAndTheKeyboard();
    void windowMenuCloses();
    void minimizeLeavesTheScreen();

private:
    void OpenWindow(QByteArray page = "<html><body></body></html>");
    void OpenWindowOn(std::unique_ptr<TPageServer> server);
    QImage ShownOnScreen(const QWidget* widget) const;
    void WaitForPage();
    QRect WindowOnScreen() const;
    void ClickAt(const QWidget* widget, QPoint point, int button = 1);
    void ClickOn(const QWidget* widget, int button = 1);
    static void Press(const QString& key);
    static bool HasFocus(const QWidget* stop);
    static void WalkFocus(const QList<QPair<QString, const QWidget*>>& steps);
    QMenu* OpenMenu();

    std::unique_ptr<TPageServer> Server;
    QPointer<TfmIpaddress> Window;
    QRect Placed;
};

void WaylandInputTest::OpenWindow(QByteArray page) {
    OpenWindowOn(std::make_unique<TPageServer>(std::move(page)));
}

void WaylandInputTest::OpenWindowOn(std::unique_ptr<TPageServer> server) {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    Server = std::move(server);
    Window = new TfmIpaddress(Server->Url("/show.php"));
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window));
    // Found on the screen once the compositor shows it at its size.
    QTRY_COMPARE_WITH_TIMEOUT((Placed = WindowOnScreen()).size(), Window->size(), 10000);
    // The compositor may pass over the pointer's first moves after the window appears: the
    // pointer is moved onto the window until the window sees it come in.
    const QPoint middle = Placed.center();
    for (int attempt = 0; attempt < 20 && !Window->underMouse(); ++attempt) {
        XDoTool(
            {"mousemove", QString::number(middle.x() + attempt % 2), QString::number(middle.y())});
        static_cast<void>(QTest::qWaitFor([this] { return Window->underMouse(); }, 250));
    }
    QVERIFY(Window->underMouse());
}

void WaylandInputTest::cleanup() {
    delete Window;
    Server.reset();
}

void WaylandInputTest::WaitForPage() {
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->View(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Server->CountOf("GET /show.php") > 0, 10000);
    QTest::qWait(1000);
}

// The box on the screen that is not the desktop's colour: the window, wherever weston put it.
QRect WaylandInputTest::WindowOnScreen() const {
    QProcess reader;
    reader.start("/usr/bin/python3", {SCREEN_SHOT_SCRIPT, DesktopColour});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0) {
        return {};
    }
    const QList<QByteArray> edges = reader.readAllStandardOutput().simplified().split(' ');
    if (edges.size() != 4) {
        return {};
    }
    return QRect(QPoint(edges[0].toInt(), edges[1].toInt()),
                 QPoint(edges[2].toInt(), edges[3].toInt()));
}

// The widget as the compositor shows it, read off the X display it draws into.
QImage WaylandInputTest::ShownOnScreen(const QWidget* widget) const {
    const QPoint onScreen = Placed.topLeft() + widget->mapTo(Window, QPoint(0, 0));
    QProcess reader;
    reader.start("import", {"-silent", "-window", "root", "-crop",
                            QStringLiteral("%1x%2+%3+%4")
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(onScreen.x())
                                .arg(onScreen.y()),
                            "ppm:-"});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(reader.readAllStandardOutput(), "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

void WaylandInputTest::ClickAt(const QWidget* widget, QPoint point, int button) {
    const QPoint onScreen = Placed.topLeft() + widget->mapTo(Window, point);
    XDoTool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click",
             QString::number(button)});
}

void WaylandInputTest::ClickOn(const QWidget* widget, int button) {
    ClickAt(widget, widget->rect().center(), button);
}

void WaylandInputTest::Press(const QString& key) {
    XDoTool({"key", key});
}

// Whether the keyboard focus is on `stop` or inside it (the page, for the browser pane).
bool WaylandInputTest::HasFocus(const QWidget* stop) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == stop || stop->isAncestorOf(focus));
}

// Each key in turn, and the stop the focus must then be on.
void WaylandInputTest::WalkFocus(const QList<QPair<QString, const QWidget*>>& steps) {
    for (const auto& [key, stop] : steps) {
        Press(key);
        QTRY_VERIFY2(HasFocus(stop), qPrintable(key + " to " + stop->objectName()));
    }
}

QMenu* WaylandInputTest::OpenMenu() {
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return opened ? menu : nullptr;
}

void WaylandInputTest::clickTypeAndEnterFillTheList() {
    OpenWindow();
    ClickOn(Window->IpaddressEdit);
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    XDoTool({"type", "--delay", "20", "192.168.1.10"});
    QTRY_COMPARE(Window->IpaddressEdit->text(), "192.168.1.10");
    Press("Return");
    QTRY_COMPARE(Window->ListView->model()->rowCount(), 9);
    QCOMPARE(Row(Window->ListView, 0), FirstRow192);
    QCOMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
}

// Tab and Shift+Tab go round the list, the page, the address box and the Start button.
void WaylandInputTest::tabGoesRoundTheWindow() {
    OpenWindow();
    WaitForPage();
    ClickOn(Window->ListView);
    QTRY_VERIFY(HasFocus(Window->ListView));
    WalkFocus({{"Tab", Window->WebBrowser},
               {"Tab", Window->IpaddressEdit},
               {"Tab", Window->BitBtn1},
               {"Tab", Window->ListView},
               {"shift+Tab", Window->BitBtn1},
               {"shift+Tab", Window->IpaddressEdit},
               {"shift+Tab", Window->WebBrowser},
               {"shift+Tab", Window->ListView}});
}

void WaylandInputTest::ctrlTabLeavesAPageThatKeepsTheKeyboard() {
    OpenWindow("<html><body><input autofocus><script>document.onkeydown = e => {"
               "e.preventDefault(); e.stopPropagation(); document.title = 'kept'; };"
               "</script></body></html>");
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    for (int attempt = 0; attempt < 10 && view->property("title").toString() != "kept"; ++attempt) {
        ClickOn(Window->WebBrowser);
        Press("Tab");
        QTest::qWait(500);
    }
    QCOMPARE(view->property("title").toString(), "kept");
    QVERIFY(HasFocus(Window->WebBrowser));
    Press("Escape");
    QTest::qWait(300);
    QVERIFY(HasFocus(Window->WebBrowser));

    WalkFocus({{"ctrl+Tab", Window->IpaddressEdit},
               {"ctrl+shift+Tab", Window->WebBrowser},
               {"ctrl+shift+Tab", Window->ListView}});
}

// The error box comes up, above the window whose error it reports, and takes the keyboard: Enter
// closes it, and the window goes on with its rows. The box runs a loop of its own until it is
// answered, so it is watched from a timer; one that never takes the keyboard is closed after 20 s,
// so that the test fails rather than hangs.
void WaylandInputTest::errorBoxComesUpAndEnterClosesIt() {
    OpenWindow();
    ClickOn(Window->IpaddressEdit);
    XDoTool({"type", "--delay", "20", "192.168.1.10"});
    Press("Return");
    QTRY_COMPARE(Window->ListView->model()->rowCount(), 9);
    Window->IpaddressEdit->clear();
    XDoTool({"type", "--delay", "20", "10.0.0.abc"});
    QTRY_COMPARE(Window->IpaddressEdit->text(), "10.0.0.abc");

    QString shownText;
    bool overTheWindow = false;
    bool answeredByEnter = false;
    QTimer watch;
    QDeadlineTimer giveUp(20000);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        const bool ready = box->windowHandle() && box->windowHandle()->isExposed() &&
                           QApplication::activeWindow() == box;
        if (!ready && !giveUp.hasExpired()) {
            return;
        }
        watch.stop();
        shownText = box->text();
        overTheWindow = box->windowHandle()->transientParent() == Window->windowHandle();
        if (ready) {
            Press("Return");
            answeredByEnter = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
        }
        if (box->isVisible()) {
            box->reject();
        }
    });
    watch.start(50);
    Press("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!shownText.isEmpty(), 30000);
    QCOMPARE(shownText, "'abc' is not a valid integer value.");
    QVERIFY(overTheWindow);
    QVERIFY2(answeredByEnter, "the box did not take the keyboard, or Enter left it open");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Row(Window->ListView, 0), FirstRow192);
    QTRY_COMPARE(QApplication::activeWindow(), Window.data());
}

// Start, the empty list and the notice's Try Again each look different with the keyboard's focus
// than without it, as the compositor shows them, and what marks the focus stands out from what it
// replaced by 3:1 or more (WCAG 2.4.7 and 1.4.11).
void WaylandInputTest::focusShowsOnEveryControl() {
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenWindowOn(std::move(server));
    QPushButton* tryAgain = Window->WebBrowser->Notice->TryAgain;
    QTRY_VERIFY_WITH_TIMEOUT(tryAgain->isVisible(), 20000);
    for (QWidget* control :
         {static_cast<QWidget*>(Window->BitBtn1), static_cast<QWidget*>(Window->ListView),
          static_cast<QWidget*>(tryAgain)}) {
        const QWidget* shown = control == Window->ListView ? Window->ListView->viewport() : control;
        Window->IpaddressEdit->setFocus();
        QTRY_VERIFY(Window->IpaddressEdit->hasFocus());
        QTest::qWait(200);
        const QImage without = ShownOnScreen(shown);
        QVERIFY(!without.isNull());
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const auto mark = FocusMarkOnScreen(without, [&] { return ShownOnScreen(shown); });
        QVERIFY2(mark, qPrintable(control->objectName() + " looks the same with the focus"));
        QVERIFY2(mark->Contrast() >= 3,
                 qPrintable(control->objectName() + ": " + mark->Describe()));
    }
}

// The button is held while the pointer moves, as a user's hand does: the window has taken the press
// and asked the compositor to move it before the pointer goes anywhere. The drag goes towards the
// middle of the desktop, wherever the compositor first put the window, so that it stays whole.
void WaylandInputTest::dragOnTheTitleBarMovesTheWindow() {
    OpenWindow();
    const QPoint desktopMiddle = Window->screen()->geometry().center();
    const QPoint step(Placed.center().x() < desktopMiddle.x() ? 12 : -12,
                      Placed.center().y() < desktopMiddle.y() ? 7 : -7);
    const QPoint grip = Placed.topLeft() + QPoint(300, 11);
    XDoTool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
    QTest::qWait(300);
    for (int steps = 1; steps <= 10; ++steps) {
        const QPoint to = grip + steps * step;
        XDoTool({"mousemove", QString::number(to.x()), QString::number(to.y())});
        QTest::qWait(30);
    }
    XDoTool({"mouseup", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(WindowOnScreen(), Placed.translated(10 * step), 5000);
}

// A right-click on the bar, and Alt+Space from anywhere in the window, the page included, open the
// window menu: Minimize and Close.
void WaylandInputTest::windowMenuOpensFromTheBarAndTheKeyboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click on the bar") << "right-click";
    QTest::newRow("Alt+Space in the address box") << "alt+space";
    QTest::newRow("Alt+Space in the page") << "alt+space in page";
}

void WaylandInputTest::windowMenuOpensFromTheBarAndTheKeyboard() {
    QFETCH(QString, how);
    OpenWindow("<html><body><script>document.onkeydown = e => { e.preventDefault();"
               "document.title += '[' + e.key + ']'; };</script></body></html>");
    const auto* strip = Window->findChild<TTitleStrip*>();
    QVERIFY(strip);
    if (how == "right-click") {
        ClickAt(strip, QPoint(300, 11), 3);
    } else if (how == "alt+space") {
        ClickOn(Window->IpaddressEdit);
        QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
        Press("alt+space");
    } else {
        WaitForPage();
        ClickOn(Window->WebBrowser);
        QTRY_VERIFY(HasFocus(Window->WebBrowser));
        Press("alt+space");
    }
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text();
    }
    QCOMPARE(items, QStringList({"Mi&nimize", "&Close"}));
    Press("Escape");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(Window);
    QVERIFY(!Window->isMinimized());
    if (how == "alt+space in page") {
        // The page hears the keys it has, and never heard the space.
        Press("x");
        const QWidget* view = Window->WebBrowser->View();
        QTRY_VERIFY(view->property("title").toString().contains("[x]"));
        QVERIFY2(!view->property("title").toString().contains("[ ]"),
                 qPrintable(view->property("title").toString()));
    }
}

void WaylandInputTest::windowMenuCloses() {
    OpenWindow();
    const auto* strip = Window->findChild<TTitleStrip*>();
    ClickAt(strip, QPoint(300, 11), 3);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    Press("c");
    QTRY_VERIFY(Window.isNull());
}

// A real click on Minimize takes the window off the screen; the program goes on.
void WaylandInputTest::minimizeLeavesTheScreen() {
    OpenWindow();
    ClickOn(Window->findChild<TTitleStrip*>()->MinimizeButton);
    QTRY_COMPARE_WITH_TIMEOUT(WindowOnScreen(), QRect(), 5000);
    QTest::qWait(500);
    QVERIFY(Window);
    QCOMPARE(WindowOnScreen(), QRect());
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WaylandInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandInputTest.moc"
