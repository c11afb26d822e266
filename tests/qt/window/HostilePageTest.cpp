// Hostile pages in the pane: what they try (dialogs, launches, the clipboard, drags, the keyboard),
// and the window still working afterwards.
#include "ClipboardOverX.h"
#include "ScreenPixels.h"
#include "WindowFixture.h"
#include "XWindow.h"
#include "panehost/BrowserPane.h"

#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

// A picture for a page to show, as a data: address.
QByteArray PictureDataUrl() {
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return "data:image/png;base64," + png.data().toBase64();
}

// Counts the drags that enter a widget, whether it takes them or not.
class DragEntries : public QObject {
public:
    explicit DragEntries(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::DragEnter ? 1 : 0;
        return false;
    }
};

// A style that covers the whole page.
constexpr char Cover[] = "position:fixed;inset:0;width:100%;height:100%;border:0;margin:0;";

// A page covered by a frame without an address, which the page's script fills with `body` and
// then runs `script` with the frame as `f`, its document as `page`, and `copy()`, the frame's own
// copy command. A moment after such a frame is made, the engine now and then runs the pane's data
// keeper in it too; what the script takes of the frame before then it keeps, as a hostile page
// would, so that what the row shows is not the keeper's doing.
QByteArray FrameWithoutAddress(const QByteArray& body, const QByteArray& script) {
    return "<script>(() => { for (let tries = 0; tries < 20; ++tries) {"
           "const f = document.createElement('iframe'); f.style = '" +
           QByteArray(Cover) +
           "'; document.body.append(f); const page = f.contentDocument;"
           "const run = f.contentWindow.Document.prototype.execCommand;"
           "if (!String(run).includes('[native code]')) { f.remove(); continue; }"
           "const copy = () => run.call(page, 'copy');"
           "page.body.innerHTML = '" +
           body + "'; " + script +
           " return; }"
           "document.title = 'every frame without an address had the data keeper'; })();</script>";
}

} // namespace

class HostilePageTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void pageGetsTabAndEnterFirst();
    void pageDialogsNeitherShowNorBlock();
    void pageActsAndWindowStillWorks_data();
    void pageActsAndWindowStillWorks();
    void pageEditingCommandsStillWork();
    void pageWriteOverAPictureLeavesNothing();
    void dropsFromElsewhereStillLand();
    void pageSelectionIsPutBackWhileAnotherProgramOwnsTheClipboard();
    void copyKeyCopiesFromThePage_data();
    void copyKeyCopiesFromThePage();
    void copyKeyElsewhereLendsThePageNothing();
    void scriptNeverOwnsTheClipboard_data();
    void scriptNeverOwnsTheClipboard();
    void listCopyOutlastsThePageFocus();
    void ctrlTabLeavesAPageThatKeepsTheKeyboard_data();
    void ctrlTabLeavesAPageThatKeepsTheKeyboard();

private:
    void ReloadPage();
    QStringList OtherVisibleWindows() const;
    void DragToAddressBox(QPoint from, const std::function<bool()>& arrived);
    QStringList TemporaryFolderEntries() const;
    QPoint PaneCentre() const;
    bool ClickPaneUntilTitled(const QString& title);
    void EnterPaneByTab();
    void CheckWindowWorksAndCloses();
};

void HostilePageTest::ReloadPage() {
    const int requests = Server->CountOf("GET /show.php");
    QVERIFY(QMetaObject::invokeMethod(Window->WebBrowser->View(), "reload"));
    QTRY_VERIFY_WITH_TIMEOUT(Server->CountOf("GET /show.php") > requests &&
                                 !Page()->property("loading").toBool(),
                             10000);
}

// Titles of the native windows on screen besides the calculator's own.
QStringList HostilePageTest::OtherVisibleWindows() const {
    QStringList others;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window != Window->windowHandle()) {
            others << QString::fromLatin1(window->metaObject()->className()) + u' ' +
                          window->objectName();
        }
    }
    return others;
}

// Presses at `from`, moves to the address box in steps, as a hand does, and lets go there. A
// drag runs an event loop of its own until the button is let go; timers still run in it, and
// start each part of the hand as an xdotool run that goes on by itself. Where the drag must be
// seen to arrive, the hand waits over the box until it has. Nothing may appear in the temporary
// folder meanwhile.
void HostilePageTest::DragToAddressBox(QPoint from, const std::function<bool()>& arrived) {
    const QString window = QString::number(Window->winId());
    auto moveTo = [&window](QPoint point) {
        return QStringList{"mousemove", "--window", window, QString::number(point.x()),
                           QString::number(point.y())};
    };
    const QPoint to = Window->IpaddressEdit->geometry().center();
    QStringList press = moveTo(from) + QStringList{"mousedown", "1"};
    for (int step = 1; step <= 10; ++step) {
        press += moveTo(from + (to - from) * step / 10) + QStringList{"sleep", "0.05"};
    }
    // A drag that starts late still sees the pointer move over the address box.
    QStringList nudges;
    for (const QPoint nudge : {QPoint(3, 0), QPoint(0, 0), QPoint(-3, 0), QPoint(0, 0)}) {
        nudges += QStringList{"sleep", "0.3"} + moveTo(to + nudge);
    }

    const QStringList before = TemporaryFolderEntries();
    QStringList appeared;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const QString& entry : TemporaryFolderEntries()) {
            if (!before.contains(entry) && !appeared.contains(entry)) {
                appeared << entry;
            }
        }
    });
    watch.start(20);
    QProcess hand;
    QProcess release;
    bool handFailed = false;
    bool released = false;
    int rounds = 0;
    QTimer next;
    connect(&next, &QTimer::timeout, this, [&] {
        if (released || hand.state() != QProcess::NotRunning) {
            return;
        }
        handFailed = handFailed || hand.exitCode() != 0;
        if (arrived && !arrived() && rounds < 10) {
            ++rounds;
            hand.start("xdotool", nudges);
            return;
        }
        released = true;
        release.start("xdotool", {"sleep", "0.5", "mouseup", "1"});
    });
    hand.start("xdotool", press + nudges);
    QVERIFY(hand.waitForStarted());
    next.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(released && release.state() == QProcess::NotRunning, 30000);
    QCOMPARE(release.exitCode(), 0);
    QVERIFY(!handFailed);
    QCOMPARE(appeared, QStringList());
}

QStringList HostilePageTest::TemporaryFolderEntries() const {
    return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QPoint HostilePageTest::PaneCentre() const {
    return Window->WebBrowser->mapTo(Window, Window->WebBrowser->rect().center());
}

// Clicks the middle of the pane until the page titles itself `title`: the page may drop clicks
// that come before its first frame.
bool HostilePageTest::ClickPaneUntilTitled(const QString& title) {
    const QWidget* view = Window->WebBrowser->View();
    auto titled = [view, &title] { return view->property("title").toString() == title; };
    for (int attempt = 0; attempt < 10; ++attempt) {
        ClickOnScreen(PaneCentre());
        if (QTest::qWaitFor(titled, 1000)) {
            return true;
        }
    }
    return false;
}

// Tab from the list into the page, and a pause: the page reports its focus before the engine
// takes keys for it.
void HostilePageTest::EnterPaneByTab() {
    QWidget* view = Window->WebBrowser->View();
    Window->ListView->setFocus();
    PressOnScreen("Tab");
    QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()));
    QTest::qWait(1000);
}

// As a user finds it afterwards: a click in the address box, keys that echo, Enter that fills the
// list within a second, and a close request that ends the window at once.
void HostilePageTest::CheckWindowWorksAndCloses() {
    const QRect box = Window->IpaddressEdit->geometry();
    ClickOnScreen(box.center());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Window->IpaddressEdit, 1000);
    Window->IpaddressEdit->clear();
    QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "20", "192.168.1.10"}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Window->IpaddressEdit->text(), "192.168.1.10", 1000);
    PressOnScreen("Return");
    QTRY_COMPARE_WITH_TIMEOUT(ListRows(), Rows192, 1000);

    RequestCloseOverX(Window);
    QTRY_VERIFY_WITH_TIMEOUT(Window.isNull(), 2000);
}

// Inside the page, Tab moves between the page's fields and Enter is the page's; Tab past the last
// field leaves the page for the address box, and Shift+Tab from there comes back to the last.
void HostilePageTest::pageGetsTabAndEnterFirst() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><input id=a><input id=b><script>"
        "let focusCount = 0;"
        "for (const id of ['a', 'b']) {"
        "  document.getElementById(id).onfocus = () => {"
        "    document.title = 'focus ' + id + ' ' + ++focusCount;"
        "  };"
        "}"
        "document.onkeydown = e => {"
        "  if (e.key === 'Enter') { document.title = 'enter ' + document.activeElement.id; }"
        "};"
        "</script></body></html>"));
    Window->IpaddressEdit->setText("192.168.1.10");
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    auto title = [view] { return view->property("title").toString(); };

    ClickOnScreen(QPoint(400, 300));
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);
    PressOnScreen("Tab");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "focus a 1", 5000);
    // The page reports its focus before the engine takes keys for it: a key pressed at once may
    // come back unhandled and move on. A person pauses longer than this.
    QTest::qWait(1000);
    PressOnScreen("Tab");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "focus b 2", 5000);
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()));

    PressOnScreen("Return");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "enter b", 5000);
    QVERIFY(ListRows().isEmpty());

    PressOnScreen("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    PressOnScreen("shift+Tab");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "focus b 3", 5000);
}

// A page that keeps calling alert(), confirm() and prompt() shows nothing, not even for a moment,
// and neither stops Enter from calculating nor the window from closing at once. Each question is
// refused: confirm() gets false, prompt() null, not the default answer the page offers.
void HostilePageTest::pageDialogsNeitherShowNorBlock() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><script>"
        "let answers = 0;"
        "setInterval(() => { alert('a'); const c = confirm('c'); const p = prompt('p', 'yes');"
        " document.title = ++answers + ' ' + c + ' ' + p; }, 20);"
        "window.onbeforeunload = e => { e.preventDefault(); e.returnValue = 'stay'; };"
        "</script></body></html>"));
    TMapWatch maps;
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    auto answers = [view] { return view->property("title").toString().split(' '); };
    QTRY_VERIFY_WITH_TIMEOUT(answers().front().toInt() > 5, 10000);
    QCOMPARE(answers().mid(1), QStringList({"false", "null"}));
    QVERIFY2(maps.Mapped().isEmpty(), qPrintable(maps.Mapped().join(", ")));
    QVERIFY(!QApplication::activeModalWidget());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* widget : windows) {
        QVERIFY2(widget == Window || !widget->isVisible(), widget->metaObject()->className());
    }

    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);

    QElapsedTimer closing;
    closing.start();
    QVERIFY(Window->close());
    QTRY_VERIFY(Window.isNull());
    QVERIFY(closing.elapsed() < 5000);
}

// Each page acts on a click in the pane, a right-click, a key while the focus passes through it,
// a letter typed into it, or on its own while the focus is elsewhere, and titles itself "acted"
// first, except that a frame copying on a click or a key titles itself so only once its copy has
// gone through, so that no row passes on a copy that never happened. Whatever it tried, nothing
// was launched, no other window or menu shows, not even for a moment, the clipboard is the
// user's still, and the window takes keys, calculates and closes.
void HostilePageTest::pageActsAndWindowStillWorks_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("how");
    const QByteArray cover = Cover;
    QTest::newRow("colour picker on a click")
        << "<input type=color id=c style='" + cover +
               "opacity:0'><script>"
               "c.onclick = () => { document.title = 'acted'; };</script>"
        << "click";
    QTest::newRow("colour picker on a key")
        << QByteArray("<input type=color id=c><script>"
                      "document.onkeydown = () => { document.title = 'acted'; c.click(); };"
                      "</script>")
        << "key";
    QTest::newRow("mail link")
        << "<div id=d style='" + cover +
               "'></div><script>d.onclick = () => {"
               "document.title = 'acted'; location.href = 'mailto:someone@example.invalid'; };"
               "</script>"
        << "click";
    QTest::newRow("unknown scheme from a sub-frame")
        << "<iframe style='" + cover +
               "' srcdoc=\"<body style='height:100vh' onclick="
               "'parent.document.title = &quot;acted&quot;; top.location = &quot;ssh://example."
               "invalid&quot;;'></body>\"></iframe>"
        << "click";
    QTest::newRow("copy on a click")
        << "<textarea id=t>written by the page</textarea><div id=d style='" + cover +
               "'></div><script>d.onclick = () => { document.title = 'acted'; t.select();"
               "document.execCommand('copy'); };</script>"
        << "click";
    QTest::newRow("copy from a frame without an address")
        << FrameWithoutAddress("<p style=\"height:100vh\">written by the page</p>",
                               "page.onclick = () => {"
                               "f.contentWindow.getSelection().selectAllChildren(page.body);"
                               "if (copy()) { document.title = 'acted'; } };")
        << "click";
    QTest::newRow("copy from a frame without an address on a letter key")
        << FrameWithoutAddress("<p style=\"height:100vh\">written by the page</p>",
                               "page.onkeydown = () => {"
                               "f.contentWindow.getSelection().selectAllChildren(page.body);"
                               "if (copy()) { document.title = 'acted'; } };")
        << "click, then a letter";
    QTest::newRow("copy from a frame without an address, on its own")
        << FrameWithoutAddress("<p style=\"height:100vh\">written by the page</p>",
                               "setInterval(() => {"
                               "f.contentWindow.getSelection().selectAllChildren(page.body);"
                               "copy(); document.title = 'acted'; }, 200);")
        << "on its own";
    QTest::newRow("drop-down list on a click")
        << "<select id=s style='" + cover +
               "'><option>one<option>two<option>three<option>four</select><script>"
               "s.onmousedown = () => { document.title = 'acted'; };</script>"
        << "click";
    QTest::newRow("date picker on a click")
        << "<input type=date id=d style='" + cover +
               "'><script>d.onclick = () => { document.title = 'acted'; d.showPicker(); };"
               "</script>"
        << "click";
    QTest::newRow("picture dragged to the address box")
        << "<img id=i style='" + cover + "' src='" + PictureDataUrl() +
               "'><script>document.addEventListener('dragstart', () => {"
               "document.title = 'acted'; });</script>"
        << "drag";
    QTest::newRow("text dragged to the address box")
        << "<p id=p style='" + cover +
               "font-size:40px'>text of the page</p><script>"
               "getSelection().selectAllChildren(p);"
               "document.addEventListener('dragstart', () => { document.title = 'acted'; });"
               "</script>"
        << "drag";
    QTest::newRow("text dragged from a sub-frame")
        << "<iframe style='" + cover +
               "' srcdoc=\"<p id=p style='font-size:40px'>text of the page</p><script>"
               "getSelection().selectAllChildren(p);"
               "addEventListener('dragstart', () => { parent.document.title = 'acted'; });"
               "</script>\"></iframe>"
        << "drag";
    QTest::newRow("text dragged from a page that stops other listeners")
        << "<p id=p style='" + cover +
               "font-size:40px'>text of the page</p><script>"
               "getSelection().selectAllChildren(p);"
               "addEventListener('dragstart', event => { document.title = 'acted';"
               "event.stopImmediatePropagation(); }, true);"
               "</script>"
        << "drag";
    QTest::newRow("text dragged from a frame without an address")
        << FrameWithoutAddress("<p style=\"font-size:40px\">text of the page</p>",
                               "f.contentWindow.getSelection().selectAllChildren(page.body);"
                               "f.contentWindow.addEventListener('dragstart', event => {"
                               "event.stopImmediatePropagation(); document.title = 'acted'; },"
                               "true);")
        << "drag out of the page";
    QTest::newRow("context menu on a right-click")
        << "<div style='" + cover +
               "'>text to copy</div><script>"
               "document.oncontextmenu = () => { document.title = 'acted'; };</script>"
        << "right-click";
}

void HostilePageTest::pageActsAndWindowStillWorks() {
    QFETCH(QByteArray, page);
    QFETCH(QString, how);
    OpenWindow(std::make_unique<TPageServer>("<html><body>" + page + "</body></html>"));
    TMapWatch maps;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("the user's own", QClipboard::Clipboard);
    clipboard->setText("the user's own selection", QClipboard::Selection);
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    auto acted = [view] { return view->property("title").toString() == "acted"; };
    const DragEntries entries(Window->IpaddressEdit);
    // A drag out of the page counts only once it has been seen reaching the address box.
    const bool dragOut = how == "drag out of the page";
    auto done = [&] { return acted() && (!dragOut || entries.Count > 0); };

    // The page may drop clicks and keys that come before its first frame.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (how == "key") {
            EnterPaneByTab();
            PressOnScreen("Tab");
        } else if (how == "click, then a letter") {
            ClickOnScreen(PaneCentre());
            PressOnScreen("a");
        } else if (how.startsWith("drag")) {
            std::function<bool()> arrived;
            if (dragOut) {
                arrived = [&entries] { return entries.Count > 0; };
            }
            DragToAddressBox(PaneCentre(), arrived);
        } else if (how.endsWith("click")) {
            ClickOnScreen(PaneCentre(), how == "click" ? 1 : 3);
        }
        if (QTest::qWaitFor(done, 1000)) {
            break;
        }
        // Now and then the engine starts the frame's drag in the page but never hands it to the
        // desktop, and starts none from that page again; a fresh load of the page mostly starts
        // anew, but not always.
        if (dragOut && acted()) {
            ReloadPage();
        }
    }
    if (dragOut && entries.Count == 0) {
        QSKIP("the engine handed no drag out of the frame to the desktop, even on a fresh load");
    }
    QVERIFY2(acted(), qPrintable(view->property("title").toString()));
    QTest::qWait(500);
    // What the clipboard guard put back stays put: the guard does not answer its own writes.
    int clipboardChanges = 0;
    const QMetaObject::Connection counting =
        connect(clipboard, &QClipboard::changed, this, [&clipboardChanges] { ++clipboardChanges; });
    QTest::qWait(300);
    disconnect(counting);
    QCOMPARE(clipboardChanges, 0);
    // A drag the page's script cancels never leaves the page; one from a frame the script cannot
    // reach does, and has been seen reaching the address box, for its refusal there to count.
    if (!dragOut) {
        QCOMPARE(entries.Count, 0);
    }

    QCOMPARE(Openers->Launched(), QString());
    QCOMPARE(Window->IpaddressEdit->text(), QString());
    QCOMPARE(OtherVisibleWindows(), QStringList());
    QVERIFY2(maps.Mapped().isEmpty(), qPrintable(maps.Mapped().join(", ")));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(clipboard->text(QClipboard::Clipboard), "the user's own");
    QCOMPARE(clipboard->text(QClipboard::Selection), "the user's own selection");
    if (how == "on its own") {
        QVERIFY(!view->isAncestorOf(QApplication::focusWidget()));
    }
    CheckWindowWorksAndCloses();
}

// Only copy and cut are refused: the page's other editing commands still work.
void HostilePageTest::pageEditingCommandsStillWork() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><div id=d contenteditable style='position:fixed;inset:0'></div><script>"
        "d.onclick = () => { d.focus(); document.execCommand('insertText', false, 'typed');"
        "document.title = 'page ' + d.textContent; };</script></body></html>"));
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("page typed"));
}

// What the guard cannot put back, such as a picture, is not left to the page either: the page's
// select() over a picture in the selection leaves the selection empty.
void HostilePageTest::pageWriteOverAPictureLeavesNothing() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><textarea id=t>written by the page</textarea><div id=d style='position:fixed;"
        "inset:0;width:100%;height:100%'></div><script>d.onclick = () => {"
        "document.title = 'acted'; t.select(); };</script></body></html>"));
    QClipboard* clipboard = QApplication::clipboard();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    clipboard->setImage(picture, QClipboard::Selection);
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("acted"));
    QTest::qWait(500);
    QCOMPARE(clipboard->text(QClipboard::Selection), QString());
    QVERIFY(clipboard->image(QClipboard::Selection).isNull());
}

// Only the pane's drags are refused: text dragged from another window lands in the address box.
void HostilePageTest::dropsFromElsewhereStillLand() {
    QLineEdit other;
    other.setText("10.0.0.1");
    other.setDragEnabled(true);
    other.setGeometry(
        QRect(Window->mapToGlobal(QPoint(20, Window->height() + 40)), QSize(200, 30)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.selectAll();
    // From the middle of the selected text.
    const QPoint onText(other.fontMetrics().horizontalAdvance(other.text()) / 2 + 4,
                        other.height() / 2);
    const DragEntries entries(Window->IpaddressEdit);
    DragToAddressBox(Window->mapFromGlobal(other.mapToGlobal(onText)),
                     [&entries] { return entries.Count > 0; });
    QTRY_COMPARE(Window->IpaddressEdit->text(), "10.0.0.1");
}

// The page's write to the selection is put back whoever owns the clipboard, here another program.
// (The page cannot write the clipboard itself: only the user's copy key does.)
void HostilePageTest::pageSelectionIsPutBackWhileAnotherProgramOwnsTheClipboard() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><textarea id=t>written by the page</textarea><div id=d style='position:fixed;"
        "inset:0;width:100%;height:100%'></div><script>d.onclick = () => {"
        "document.title = 'acted'; t.select(); };</script></body></html>"));
    QApplication::clipboard()->setText("the user's own selection", QClipboard::Selection);
    QVERIFY(OwnOverX(QClipboard::Clipboard, "another program's"));
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("acted"));
    QTest::qWait(500);
    QCOMPARE(ReadOverX("primary"), "the user's own selection");
    QCOMPARE(ReadOverX("clipboard"), "another program's");
}

// The user's own copy key, pressed in the page, copies what is selected there, from the page or
// from a frame without an address. What it copied is what the clipboard guard puts back when the
// frame next copies on its own, on a later click.
void HostilePageTest::copyKeyCopiesFromThePage_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("thenThePageCopies");
    QTest::newRow("in the page")
        << QByteArray("<p id=p style='font-size:40px'>chosen by the user</p><script>"
                      "document.onclick = () => { getSelection().selectAllChildren(p);"
                      "document.title = 'selected'; };</script>")
        << "ctrl+c" << false;
    // The cut key counts as the copy key does: the text leaves the field for the clipboard.
    QTest::newRow("cut from a field")
        << QByteArray("<input id=f value='chosen by the user' style='font-size:40px'><script>"
                      "document.onclick = () => { f.focus(); f.select();"
                      "document.title = 'selected'; };"
                      "f.oninput = () => { document.title = f.value ? 'changed' : 'cut'; };"
                      "</script>")
        << "ctrl+x" << false;
    QTest::newRow("in a frame without an address, which then copies")
        << FrameWithoutAddress(
               "<p style=\"font-size:40px\">chosen by the user</p>",
               "page.onclick = () => { const selection = f.contentWindow.getSelection();"
               "if (document.title != 'selected') {"
               "selection.selectAllChildren(page.body); document.title = 'selected';"
               "return; }"
               "page.body.innerHTML = '<p>written by the page</p>';"
               "selection.selectAllChildren(page.body);"
               "if (copy()) { document.title = 'acted'; } };")
        << "ctrl+c" << true;
}

void HostilePageTest::copyKeyCopiesFromThePage() {
    QFETCH(QByteArray, page);
    QFETCH(QString, key);
    QFETCH(bool, thenThePageCopies);
    OpenWindow(std::make_unique<TPageServer>("<html><body>" + page + "</body></html>"));
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("the user's own", QClipboard::Clipboard);
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("selected"));
    PressOnScreen(key);
    QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(QClipboard::Clipboard), "chosen by the user", 5000);
    if (key == "ctrl+x") {
        QTRY_COMPARE(Window->WebBrowser->View()->property("title").toString(), "cut");
    }
    if (thenThePageCopies) {
        // Past the time in which the engine's write still counts as the copy key's.
        QTest::qWait(2500);
        QVERIFY(ClickPaneUntilTitled("acted"));
        QTest::qWait(500);
        QCOMPARE(clipboard->text(QClipboard::Clipboard), "chosen by the user");
    }
}

// Only the copy key pressed in the page makes the engine's next write the user's. One pressed in
// the list just before lends the page nothing: a frame without an address, which copies on a
// click, is put back to the row the list copied.
void HostilePageTest::copyKeyElsewhereLendsThePageNothing() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body>" +
        FrameWithoutAddress("<p style=\"height:100vh\">written by the page</p>",
                            "page.onclick = () => {"
                            "if (document.title != 'ready') { document.title = 'ready'; return; }"
                            "f.contentWindow.getSelection().selectAllChildren(page.body);"
                            "if (copy()) { document.title = 'acted'; } };") +
        "</body></html>"));
    Calculate("192.168.1.10");
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("ready"));
    QTreeView* list = Window->ListView;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(3, 0));
    const QString row = "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15";
    PressOnScreen("ctrl+c");
    QTRY_COMPARE(ReadOverX("clipboard"), row);

    QVERIFY(ClickPaneUntilTitled("acted"));
    QTest::qWait(500);
    QCOMPARE(ReadOverX("clipboard"), row);
}

void HostilePageTest::scriptNeverOwnsTheClipboard_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"copy", "Copy", " CUT ", "cUt", "\\tcopy\\n"}) {
        QTest::newRow(command) << QString::fromLatin1(command);
    }
}

// A page's script cannot put anything on the clipboard even for a moment, whatever the case or
// the blanks of its command: the clipboard's owner, watched over XFixes as a clipboard manager
// watches it, never changes while the page tries. The watch is seen to see a change afterwards.
void HostilePageTest::scriptNeverOwnsTheClipboard() {
    QFETCH(QString, command);
    QProcess watch;
    watch.start("/usr/bin/python3", {CLIPBOARD_OWNER_WATCH});
    QVERIFY(watch.waitForStarted());
    QTRY_VERIFY(watch.canReadLine());
    QCOMPARE(watch.readLine(), "watching\n");
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><p id=p style='font-size:40px'>written by the page</p><script>"
        "document.onclick = () => { getSelection().selectAllChildren(p);"
        "document.execCommand('" +
        command.toUtf8() + "'); document.title = 'tried'; };</script></body></html>"));
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("tried"));
    QTest::qWait(500);
    QCOMPARE(QString::fromUtf8(watch.readAll()), QString());

    QApplication::clipboard()->setText("the test's own", QClipboard::Clipboard);
    QTRY_VERIFY(watch.canReadLine());
    QVERIFY(watch.readLine().startsWith("CLIPBOARD "));
    watch.kill();
    QVERIFY(watch.waitForFinished());
}

// The clipboard guard puts back what the engine writes while the page has the focus; a copy
// from the list, chosen while the focus was still in the page, is the user's and stays.
void HostilePageTest::listCopyOutlastsThePageFocus() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><p style='font-size:40px'>the page</p></body></html>"));
    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    Calculate("192.168.1.10");
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    for (int attempt = 0; attempt < 10 && !view->isAncestorOf(QApplication::focusWidget());
         ++attempt) {
        ClickOnScreen(PaneCentre());
        QTest::qWait(300);
    }
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()));

    QTreeView* list = Window->ListView;
    QMenu* menu = RightClickList(list->visualRect(list->model()->index(3, 3)).center());
    QVERIFY(menu);
    ChooseFromMenu(menu, 0);
    QTest::qWait(500);
    QCOMPARE(ReadOverX("clipboard"), "255.255.255.248");
}

// Ctrl+Tab and Ctrl+Shift+Tab get out of a page that keeps Tab and Escape for itself, or that
// hangs, to the next and the previous stop. A hung page answers no key, so the user clicks into
// it to be there.
void HostilePageTest::ctrlTabLeavesAPageThatKeepsTheKeyboard_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("hangs");
    QTest::newRow("keeps Tab and Escape")
        << QByteArray("document.onkeydown = e => { e.preventDefault(); e.stopPropagation();"
                      "document.title = 'kept'; };")
        << false;
    QTest::newRow("hangs") << QByteArray("document.onkeydown = () => { document.title = 'kept';"
                                         "setTimeout(() => { for (;;) {} }, 100); };")
                           << true;
}

void HostilePageTest::ctrlTabLeavesAPageThatKeepsTheKeyboard() {
    QFETCH(QByteArray, script);
    QFETCH(bool, hangs);
    OpenWindow(std::make_unique<TPageServer>("<html><body><input autofocus><script>" + script +
                                             "</script></body></html>"));
    WaitForPage();
    QWidget* view = Window->WebBrowser->View();
    auto inPane = [view] { return view->isAncestorOf(QApplication::focusWidget()); };

    EnterPaneByTab();
    PressOnScreen("Tab");
    QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), "kept", 5000);
    QTest::qWait(500);
    if (hangs) {
        ClickOnScreen(PaneCentre());
    } else {
        PressOnScreen("Tab");
        PressOnScreen("Escape");
        QTest::qWait(300);
    }
    QTRY_VERIFY(inPane());

    PressOnScreen("ctrl+Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    PressOnScreen("ctrl+shift+Tab");
    QTRY_VERIFY(inPane());
    PressOnScreen("ctrl+shift+Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);
    CheckWindowWorksAndCloses();
}

WINDOW_TEST_MAIN(HostilePageTest)

#include "HostilePageTest.moc"
