// The window driven as a user drives it: real key and mouse events, under Xvfb.
#include "PageServer.h"
#include "ScreenPixels.h"
#include "XWindow.h"
#include "ui/Application.h"
#include "ui/BrowserPane.h"
#include "ui/CaptionColour.h"
#include "ui/IpAddress.h"
#include "ui/PaneNotice.h"
#include "ui/SpokenNote.h"
#include "ui/TitleStrip.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Rows = QList<QStringList>;

const Rows Rows192 = {
    {"1", "192.168.1.10", "192.168.1.10", "255.255.255.255", "192.168.1.10"},
    {"2", "192.168.1.10", "192.168.1.11", "255.255.255.254", "192.168.1.11"},
    {"4", "192.168.1.8", "192.168.1.11", "255.255.255.252", "192.168.1.11"},
    {"8", "192.168.1.8", "192.168.1.15", "255.255.255.248", "192.168.1.15"},
    {"16", "192.168.1.0", "192.168.1.15", "255.255.255.240", "192.168.1.15"},
    {"32", "192.168.1.0", "192.168.1.31", "255.255.255.224", "192.168.1.31"},
    {"64", "192.168.1.0", "192.168.1.63", "255.255.255.192", "192.168.1.63"},
    {"128", "192.168.1.0", "192.168.1.127", "255.255.255.128", "192.168.1.127"},
    {"256", "192.168.1.0", "192.168.1.255", "255.255.255.0", "192.168.1.255"},
};

// What an error box showed before it was answered with a click on OK.
struct SeenBox {
    QString title;
    QString text;
    QString accessibleText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool okButton = false;
    bool windowVisible = false;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QRect okButtonOnScreen;
};

// Watches for the next modal message box, records it and clicks its OK button. While one is
// alive, a box is expected.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(const QWidget* window) : QObject(qApp), Window(window) {
        setObjectName(Name);
        Poll.setInterval(20);
        connect(&Poll, &QTimer::timeout, this, [this] { Answer(); });
        Poll.start();
    }

    static constexpr char Name[] = "BoxAnswerer";
    std::optional<SeenBox> Seen;

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        Poll.stop();
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttonCount = box->buttons().size();
        seen.okButton = box->button(QMessageBox::Ok) != nullptr;
        seen.windowVisible = Window->isVisible();
        seen.format = box->textFormat();
        seen.frame = box->frameGeometry();
        if (const QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            seen.okButtonOnScreen = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        }
        seen.accessibleText = AccessibleLabelText(box);
        Seen = seen;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    }

    static QString AccessibleLabelText(QWidget* box) {
        QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
        for (int i = 0; boxInterface && i < boxInterface->childCount(); ++i) {
            QAccessibleInterface* child = boxInterface->child(i);
            if (child && child->role() == QAccessible::StaticText &&
                !child->text(QAccessible::Name).isEmpty()) {
                return child->text(QAccessible::Name);
            }
        }
        return {};
    }

    const QWidget* Window;
    QTimer Poll;
};

// A message box that no test waits for (say, the pane could not start) would block the test
// until CTest's timeout: the tests end at once instead, with the box's text.
class UnexpectedBoxStop : public QObject {
public:
    UnexpectedBoxStop() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show &&
            !qApp->findChild<QObject*>(BoxAnswerer::Name, Qt::FindDirectChildrenOnly)) {
            qFatal("An error box that no test expected: %s", qPrintable(box->text()));
        }
        return false;
    }
};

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

// Stand-ins for the desktop's URL and mail openers, first on PATH: each records being called.
class OpenerStandIns {
public:
    OpenerStandIns() {
        for (const char* name : {"xdg-open", "xdg-email"}) {
            QFile opener(Folder.filePath(QString::fromLatin1(name)));
            opener.open(QIODevice::WriteOnly);
            opener.write("#!/bin/sh\necho \"$0 $*\" >> '" + Record().toLocal8Bit() + "'\n");
            opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", Folder.path().toLocal8Bit() + ':' + qgetenv("PATH"));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }

    QString Record() const { return Folder.filePath(QStringLiteral("launched")); }

    QString Launched() const {
        QFile record(Record());
        return record.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(record.readAll())
                                                : QString();
    }

private:
    QTemporaryDir Folder;
};

// What another program reads from the clipboard or the selection, over X. The window must answer
// while it waits, so the event loop runs.
QString ReadOverX(const QString& selection) {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", selection});
    const bool ended =
        QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 5000);
    return ended ? QString::fromUtf8(xclip.readAllStandardOutput()) : QStringLiteral("(no answer)");
}

// Makes another program the owner of the clipboard or the selection, holding the text given, and
// waits until the window has seen it take over.
bool OwnOverX(QClipboard::Mode mode, const QString& text) {
    QProcess xclip;
    xclip.start("xclip",
                {"-i", "-selection", mode == QClipboard::Clipboard ? "clipboard" : "primary"});
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    // xclip goes on serving the text in the background until another program takes it over.
    return xclip.waitForFinished(5000) &&
           QTest::qWaitFor([mode, &text] { return QApplication::clipboard()->text(mode) == text; },
                           5000);
}

QStringList MenuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return items;
}

// The names a screen reader reads for the menu's items.
QStringList AccessibleItemNames(QMenu* menu) {
    QStringList names;
    QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; menuInterface && i < menuInterface->childCount(); ++i) {
        names << menuInterface->child(i)->text(QAccessible::Name);
    }
    return names;
}

QString SpokenNoteOf(const QWidget* window) {
    const auto* note = window->findChild<TSpokenNote*>();
    return note ? note->Text() : QString();
}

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

const QString Table192 = "IP Qty.\tStart IP\tEnd IP\tSubnet Mask\tBrocase IP\n"
                         "1\t192.168.1.10\t192.168.1.10\t255.255.255.255\t192.168.1.10\n"
                         "2\t192.168.1.10\t192.168.1.11\t255.255.255.254\t192.168.1.11\n"
                         "4\t192.168.1.8\t192.168.1.11\t255.255.255.252\t192.168.1.11\n"
                         "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15\n"
                         "16\t192.168.1.0\t192.168.1.15\t255.255.255.240\t192.168.1.15\n"
                         "32\t192.168.1.0\t192.168.1.31\t255.255.255.224\t192.168.1.31\n"
                         "64\t192.168.1.0\t192.168.1.63\t255.255.255.192\t192.168.1.63\n"
                         "128\t192.168.1.0\t192.168.1.127\t255.255.255.128\t192.168.1.127\n"
                         "256\t192.168.1.0\t192.168.1.255\t255.255.255.0\t192.168.1.255\n";

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enterFillsTheList();
    void calculationNoteSaysWhatWasDone_data();
    void calculationNoteSaysWhatWasDone();
    void noFourthPartChangesNothing_data();
    void noFourthPartChangesNothing();
    void badFourthPartShowsErrorBox();
    void errorBoxShowsPastedTextExactly_data();
    void errorBoxShowsPastedTextExactly();
    void errorBoxFitsTheScreen_data();
    void errorBoxFitsTheScreen();
    void hugeRowsKeepTheirWholeText();
    void secondAddressReplacesRows();
    void enterStartsFromEveryControl_data();
    void enterStartsFromEveryControl();
    void modifiedEnterDoesNothing_data();
    void modifiedEnterDoesNothing();
    void buttonRunsOnClickAndSpace_data();
    void buttonRunsOnClickAndSpace();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void headerClickKeepsOrder();
    void firstCellOnlyIsEditableAndSelectable();
    void selectionShowsOnFirstCellWhileFocused();
    void minimiseAndRestoreKeepRows();

    void copyMenuCopiesFromTheCellClicked_data();
    void copyMenuCopiesFromTheCellClicked();
    void copyMenuOffTheRowsOffersTheTable_data();
    void copyMenuOffTheRowsOffersTheTable();
    void copyKeysWorkOnTheCurrentRow_data();
    void copyKeysWorkOnTheCurrentRow();
    void copyMenuOpensOnThePress();
    void editedValueIsCopiedAsShown();

    void windowIsFixedAndCentred();
    void componentsHaveDesignGeometry_data();
    void componentsHaveDesignGeometry();
    void listHasDesignColumns();
    void captionsAndColours();
    void tabOrderBeforePaneStarts();
    void tabOrderAfterPaneStarts();
    void controlsAreAccessible();

    void calculationDoesNotWaitForPane();
    void paneStartsWhenUserPauses();
    void keysTypedWhileThePaneStartsAllArrive();
    void windowIsNotRecreatedWhenPaneStarts();
    void startPageIsRequestedOnce();
    void unreachableStartPageIsAskedForOnce();
    void noticeTriesAgainUntilThePageShows_data();
    void noticeTriesAgainUntilThePageShows();
    void noticeReadsOnADarkTheme();
    void noStartPageStartsNothing();
    void pastedLineBreakKeepsTheFirstLine_data();
    void pastedLineBreakKeepsTheFirstLine();

    void pageGetsTabAndEnterFirst();
    void pageDialogsNeitherShowNorBlock();
    void pageActsAndWindowStillWorks_data();
    void pageActsAndWindowStillWorks();
    void copyKeyCopiesFromThePage_data();
    void copyKeyCopiesFromThePage();
    void copyKeyElsewhereLendsThePageNothing();
    void pageEditingCommandsStillWork();
    void pageWriteOverAPictureLeavesNothing();
    void dropsFromElsewhereStillLand();
    void pageSelectionIsPutBackWhileAnotherProgramOwnsTheClipboard();
    void listCopyOutlastsThePageFocus();
    void ctrlTabLeavesAPageThatKeepsTheKeyboard_data();
    void ctrlTabLeavesAPageThatKeepsTheKeyboard();

private:
    void OpenWindow(std::unique_ptr<TPageServer> server);
    void OpenWindowOn(const QUrl& startPage);
    void WaitForPane();
    void WaitForPage();
    const QObject* Page() const;
    void ReloadPage();
    void ClickOnScreen(QPoint point, int button = 1);
    static void ClickIn(const QWidget* widget, QPoint point, int button = 1);
    QMenu* RightClickList(QPoint point);
    static void ChooseFromMenu(QMenu* menu, int item);
    QStringList OtherVisibleWindows() const;
    void PressOnScreen(const QString& key);
    void CheckTabCycle();
    void TypeAddress(const QString& address);
    void Calculate(const QString& address);
    void PasteAndCalculate(const QString& address);
    Rows ListRows() const;

    QPoint PaneCentre() const;
    bool ClickPaneUntilTitled(const QString& title);
    void DragToAddressBox(QPoint from, const std::function<bool()>& arrived);
    QStringList TemporaryFolderEntries() const;
    void EnterPaneByTab();
    void CheckWindowWorksAndCloses();

    std::unique_ptr<TPageServer> Server;
    QPointer<TfmIpaddress> Window;
    QTemporaryDir TemporaryFolder;
    std::unique_ptr<OpenerStandIns> Openers;
    UnexpectedBoxStop BoxStop;
};

// The stand-ins are seen to record a launch before any test relies on their silence.
void MainWindowTest::initTestCase() {
    // A temporary folder of the tests' own, where nothing else writes.
    QVERIFY(TemporaryFolder.isValid());
    qputenv("TMPDIR", TemporaryFolder.path().toLocal8Bit());
    QCOMPARE(QDir::tempPath(), TemporaryFolder.path());
    Openers = std::make_unique<OpenerStandIns>();
    QVERIFY(QDesktopServices::openUrl(QUrl("mailto:probe@example.invalid")));
    QTRY_VERIFY(Openers->Launched().contains("probe@example.invalid"));
    QVERIFY(QFile::remove(Openers->Record()));
}

void MainWindowTest::init() {
    // The engine's word for a profile that goes before its page, which may then crash on it.
    QTest::failOnWarning(
        QRegularExpression("profile requested but WebEnginePage still not deleted"));
    QFile::remove(Openers->Record());
    OpenWindow(std::make_unique<TPageServer>());
}

// The window on the old server's page goes before that server does.
void MainWindowTest::OpenWindow(std::unique_ptr<TPageServer> server) {
    delete Window;
    Server = std::move(server);
    OpenWindowOn(Server->Url("/show.php"));
}

void MainWindowTest::OpenWindowOn(const QUrl& startPage) {
    delete Window;
    Window = new TfmIpaddress(startPage);
    Window->show();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window));
}

void MainWindowTest::cleanup() {
    delete Window;
    Server.reset();
}

// The pane gets its view only once the window is on screen and the user has paused.
void MainWindowTest::WaitForPane() {
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->View(), 10000);
}

// The engine's page is the view's child; the window knows it only as a QWidget.
void MainWindowTest::WaitForPage() {
    WaitForPane();
    QTRY_VERIFY_WITH_TIMEOUT(Page(), 10000);
    // The page is loading from before its request until it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(
        Server->CountOf("GET /show.php") > 0 && !Page()->property("loading").toBool(), 10000);
}

// The engine's page object, found by its class name: the window's side does not link the engine.
const QObject* MainWindowTest::Page() const {
    const QObjectList children = Window->WebBrowser->View()->children();
    const auto found = std::find_if(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QWebEnginePage");
    });
    return found == children.end() ? nullptr : *found;
}

void MainWindowTest::ReloadPage() {
    const int requests = Server->CountOf("GET /show.php");
    QVERIFY(QMetaObject::invokeMethod(Window->WebBrowser->View(), "reload"));
    QTRY_VERIFY_WITH_TIMEOUT(Server->CountOf("GET /show.php") > requests &&
                                 !Page()->property("loading").toBool(),
                             10000);
}

void MainWindowTest::ClickOnScreen(QPoint point, int button) {
    ClickIn(Window, point, button);
}

// A click where `point` of `widget` is on the screen, through the X server.
void MainWindowTest::ClickIn(const QWidget* widget, QPoint point, int button) {
    const QPoint inWindow = widget->mapTo(widget->window(), point);
    const QString window = QString::number(widget->window()->winId());
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", "--window", window, QString::number(inWindow.x()),
                                QString::number(inWindow.y()), "click", QString::number(button)}),
             0);
}

// A right-click at `point` of the list's rows, and the menu it opens.
QMenu* MainWindowTest::RightClickList(QPoint point) {
    ClickIn(Window->ListView->viewport(), point, 3);
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return opened ? menu : nullptr;
}

// A click on the menu's item numbered `item`, from 0.
void MainWindowTest::ChooseFromMenu(QMenu* menu, int item) {
    QPointer<QMenu> open(menu);
    ClickIn(menu, menu->actionGeometry(menu->actions().at(item)).center());
    QTRY_VERIFY(open.isNull() || !open->isVisible());
}

// Titles of the native windows on screen besides the calculator's own.
QStringList MainWindowTest::OtherVisibleWindows() const {
    QStringList others;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window != Window->windowHandle()) {
            others << QString::fromLatin1(window->metaObject()->className()) + u' ' +
                          window->objectName();
        }
    }
    return others;
}

void MainWindowTest::PressOnScreen(const QString& key) {
    QCOMPARE(QProcess::execute("xdotool", {"key", key}), 0);
}

void MainWindowTest::TypeAddress(const QString& address) {
    Window->IpaddressEdit->setFocus();
    Window->IpaddressEdit->selectAll();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Delete);
    QTest::keyClicks(Window->IpaddressEdit, address);
    QCOMPARE(Window->IpaddressEdit->text(), address);
}

void MainWindowTest::Calculate(const QString& address) {
    TypeAddress(address);
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
}

// As a user pastes: through the clipboard, with Ctrl+V, then Enter.
void MainWindowTest::PasteAndCalculate(const QString& address) {
    QApplication::clipboard()->setText(address);
    Window->IpaddressEdit->setFocus();
    Window->IpaddressEdit->selectAll();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
}

Rows MainWindowTest::ListRows() const {
    const QAbstractItemModel* model = Window->ListView->model();
    Rows rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->index(row, column).data().toString();
        }
        rows << texts;
    }
    return rows;
}

void MainWindowTest::enterFillsTheList() {
    QVERIFY(ListRows().isEmpty());
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);

    const QImage firstPicture = Window->ImageList1.front().pixmap(16, 16).toImage();
    const QAbstractItemModel* model = Window->ListView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto icon = model->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.pixmap(16, 16).toImage(), firstPicture);
        for (int column = 1; column < model->columnCount(); ++column) {
            QVERIFY(model->index(row, column).data(Qt::DecorationRole).isNull());
        }
    }
}

void MainWindowTest::noFourthPartChangesNothing_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("empty box") << "";
    QTest::newRow("nothing after third dot") << "192.168.1.";
    QTest::newRow("two dots") << "10.0.0";
}

void MainWindowTest::noFourthPartChangesNothing() {
    QFETCH(QString, address);
    BoxAnswerer answerer(Window);

    Calculate(address);
    QVERIFY(ListRows().isEmpty());

    Calculate("192.168.1.10");
    Calculate(address);
    QCOMPARE(ListRows(), Rows192);
    QTest::qWait(100);
    QVERIFY(!answerer.Seen);
}

// After a calculation a screen reader hears how many subnets were listed for which address; an
// address longer than 64 characters is cut short there, and the list holds it whole. An address
// without a fourth part leaves the note as it was.
void MainWindowTest::calculationNoteSaysWhatWasDone_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("note");
    QTest::newRow("ordinary") << "192.168.1.10"
                              << "9 subnets for 192.168.1.10";
    QTest::newRow("fourth part as written") << "192.168.1.$0A"
                                            << "9 subnets for 192.168.1.10";
    const QString sixtyFour = QString(57, u'a') + ".2.3.10";
    QTest::newRow("64 characters whole") << sixtyFour << "9 subnets for " + sixtyFour;
    const QString sixtyFive = QString(58, u'a') + ".2.3.10";
    QTest::newRow("65 characters cut")
        << sixtyFive << "9 subnets for " + sixtyFive.left(64) + QChar(0x2026);
    // A character outside the Basic Multilingual Plane is two code units; the cut after 64
    // would fall between them, and leaves it out whole.
    const QString pairAtTheCut = QString(63, u'a') + QString::fromUtf8("\U0001F600") + ".2.3.10";
    QTest::newRow("cut before a whole emoji")
        << pairAtTheCut << "9 subnets for " + QString(63, u'a') + QChar(0x2026);
}

void MainWindowTest::calculationNoteSaysWhatWasDone() {
    QFETCH(QString, address);
    QFETCH(QString, note);
    // Pasted, as an emoji cannot be typed here.
    PasteAndCalculate(address);
    QCOMPARE(SpokenNoteOf(Window), note);
    QCOMPARE(Window->ListView->model()->index(0, 1).data().toString(),
             address.section('.', 0, 2) + ".10");
    Calculate("192.168.1.");
    QCOMPARE(SpokenNoteOf(Window), note);
}

void MainWindowTest::badFourthPartShowsErrorBox() {
    Calculate("192.168.1.10");
    BoxAnswerer answerer(Window);
    Calculate("10.0.0.abc");

    QVERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->text, "'abc' is not a valid integer value.");
    QCOMPARE(answerer.Seen->accessibleText, "'abc' is not a valid integer value.");
    QCOMPARE(answerer.Seen->title, TApplication::Title());
    QCOMPARE(answerer.Seen->title, "window_tests");
    QCOMPARE(answerer.Seen->icon, QMessageBox::Critical);
    QCOMPARE(answerer.Seen->buttonCount, 1);
    QVERIFY(answerer.Seen->okButton);
    QVERIFY(answerer.Seen->windowVisible);

    QVERIFY(Window->isVisible());
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "10.0.0.abc");

    // The program goes on: the next calculation works as before.
    Calculate("10.0.0.300");
    QCOMPARE(ListRows().at(8),
             (QStringList{"256", "10.0.0.256", "10.0.0.511", "255.255.255.0", "10.0.0.511"}));
}

// The box shows the message as plain text, whatever the pasted address holds: markup is not
// rendered, a NUL does not end it, and a right-to-left override turns only the quoted part.
void MainWindowTest::errorBoxShowsPastedTextExactly_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bold") << "1.2.3.<b>x</b>"
                          << "'<b>x</b>' is not a valid integer value.";
    QTest::newRow("link") << "1.2.3.<a href=mailto:a@b.example>mail</a>"
                          << "'<a href=mailto:a@b.example>mail</a>' is not a valid integer value.";
    QTest::newRow("picture") << "1.2.3.<img src='/etc/hostname'>"
                             << "'<img src='/etc/hostname'>' is not a valid integer value.";
    QTest::newRow("entity") << "1.2.3.&lt;&amp;"
                            << "'&lt;&amp;' is not a valid integer value.";
    QTest::newRow("nul") << QString::fromUtf8("1.2.3.4\0x", 9)
                         << QString::fromUtf8("'4\0x' is not a valid integer value.", 35);
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("1.2.3.\u202Eabc")
        << QString::fromUtf8("'\u2068\u202Eabc\u2069' is not a valid integer value.");
    QTest::newRow("stray isolate pop")
        << QString::fromUtf8("1.2.3.\u2069\u202Eabc")
        << QString::fromUtf8("'\u2068\u2068\u2069\u202Eabc\u2069' is not a valid integer value.");
    QTest::newRow("arabic beside numbers")
        << QString::fromUtf8("1.2.3.12 \u0639\u062F\u062F 34")
        << QString::fromUtf8("'\u2068"
                             "12 \u0639\u062F\u062F 34\u2069' is not a valid integer value.");
    QTest::newRow("hebrew") << QString::fromUtf8("1.2.3.\u05D0\u05D1")
                            << QString::fromUtf8(
                                   "'\u2068\u05D0\u05D1\u2069' is not a valid integer value.");
}

void MainWindowTest::errorBoxShowsPastedTextExactly() {
    QFETCH(QString, address);
    QFETCH(QString, shown);
    BoxAnswerer answerer(Window);
    PasteAndCalculate(address);
    QCOMPARE(Window->IpaddressEdit->text(), address);
    QVERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->format, Qt::PlainText);
    QCOMPARE(answerer.Seen->text, shown);
    QCOMPARE(answerer.Seen->accessibleText, shown);
}

// However long the message, the box and its OK button stay inside the screen's free area.
void MainWindowTest::errorBoxFitsTheScreen_data() {
    QTest::addColumn<QString>("fourthPart");
    QTest::newRow("100 kB of short words") << QString("ab ").repeated(34000);
    QTest::newRow("100 kB in one word") << QString("x").repeated(100000);
    QTest::newRow("500 lines") << QString("line\n").repeated(500);
    QTest::newRow("1 MB of short words") << QString("ab ").repeated(340000);
    QTest::newRow("1 MB in one word") << QString("y").repeated(1000000);
}

void MainWindowTest::errorBoxFitsTheScreen() {
    QFETCH(QString, fourthPart);
    BoxAnswerer answerer(Window);
    Window->IpaddressEdit->setText("1.2.3." + fourthPart);
    Window->IpaddressEdit->setFocus();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
    QVERIFY(answerer.Seen);
    const QRect screen = Window->screen()->availableGeometry();
    QVERIFY2(screen.contains(answerer.Seen->frame),
             qPrintable(QStringLiteral("box %1x%2")
                            .arg(answerer.Seen->frame.width())
                            .arg(answerer.Seen->frame.height())));
    QVERIFY(screen.contains(answerer.Seen->okButtonOnScreen));
    // What is left of the message reads as the box holds it (the first line of a text of many),
    // but for the breaks in overlong words.
    const QString held = Window->IpaddressEdit->text().mid(QStringLiteral("1.2.3.").size());
    const QString shown = QString(answerer.Seen->text).remove(QChar(0x200B));
    QVERIFY(shown.startsWith("'" + held.left(20)));
    QVERIFY(shown.endsWith(held.right(20) + "' is not a valid integer value."));
}

// The list's data holds every text whole, for screen readers, however long it is.
void MainWindowTest::hugeRowsKeepTheirWholeText() {
    const QString firstPart = QString("9").repeated(300000);
    Window->IpaddressEdit->setText(firstPart + ".168.1.10");
    Window->IpaddressEdit->setFocus();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
    const Rows rows = ListRows();
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(2).at(1), firstPart + ".168.1.8");
    QCOMPARE(rows.at(8).at(4), firstPart + ".168.1.255");
    const QRect cell = Window->ListView->visualRect(Window->ListView->model()->index(2, 1));
    QTest::mouseClick(Window->ListView->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(ListRows(), rows);
}

void MainWindowTest::secondAddressReplacesRows() {
    Calculate("192.168.1.10");
    Calculate("10.0.0.-5");
    const Rows rows = ListRows();
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(1),
             (QStringList{"2", "10.0.0.-4", "10.0.0.-3", "255.255.255.254", "10.0.0.-3"}));
    QCOMPARE(rows.at(3), (QStringList{"8", "10.0.0.0", "10.0.0.7", "255.255.255.248", "10.0.0.7"}));
    for (const QStringList& row : rows) {
        QVERIFY2(!row.join(' ').contains("192.168"), qPrintable(row.join(' ')));
    }
}

void MainWindowTest::enterStartsFromEveryControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("return in box") << "IpaddressEdit" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter in box")
        << "IpaddressEdit" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("return in list") << "ListView" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter in list")
        << "ListView" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("return on button") << "BitBtn1" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter on button")
        << "BitBtn1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void MainWindowTest::enterStartsFromEveryControl() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TypeAddress("192.168.1.10");
    auto* target = Window->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ListRows(), Rows192);
}

void MainWindowTest::modifiedEnterDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const QList<std::pair<const char*, Qt::KeyboardModifiers>> held = {
        {"shift", Qt::ShiftModifier}, {"ctrl", Qt::ControlModifier}, {"alt", Qt::AltModifier}};
    for (const char* focus : {"IpaddressEdit", "ListView", "BitBtn1"}) {
        for (const auto& [name, modifier] : held) {
            QTest::addRow("%s+return in %s", name, focus)
                << focus << int(Qt::Key_Return) << int(modifier);
            QTest::addRow("%s+keypad enter in %s", name, focus)
                << focus << int(Qt::Key_Enter) << int(modifier | Qt::KeypadModifier);
        }
    }
}

void MainWindowTest::modifiedEnterDoesNothing() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TypeAddress("192.168.1.10");
    auto* target = Window->findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(ListRows().isEmpty());
}

void MainWindowTest::buttonRunsOnClickAndSpace_data() {
    QTest::addColumn<bool>("useMouse");
    QTest::newRow("mouse click") << true;
    QTest::newRow("space bar") << false;
}

void MainWindowTest::buttonRunsOnClickAndSpace() {
    QFETCH(bool, useMouse);
    TypeAddress("192.168.1.10");
    if (useMouse) {
        QTest::mouseClick(Window->BitBtn1, Qt::LeftButton);
    } else {
        Window->BitBtn1->setFocus();
        QTest::keyClick(Window->BitBtn1, Qt::Key_Space);
    }
    QCOMPARE(ListRows(), Rows192);
}

void MainWindowTest::escapeDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in box") << "IpaddressEdit";
    QTest::newRow("in list") << "ListView";
    QTest::newRow("on button") << "BitBtn1";
}

void MainWindowTest::escapeDoesNothing() {
    QFETCH(QString, focus);
    Calculate("192.168.1.10");
    TypeAddress("10.1.2.3");
    auto* target = Window->findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(Window);
    QVERIFY(Window->isVisible());
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "10.1.2.3");
    QCOMPARE(QApplication::focusWidget(), target);
}

void MainWindowTest::headerClickKeepsOrder() {
    Calculate("192.168.1.10");
    QHeaderView* header = Window->ListView->header();
    for (int column = 0; column < header->count(); ++column) {
        const QPoint middle(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        QCOMPARE(ListRows(), Rows192);
        QCOMPARE(header->logicalIndex(column), column);
    }
    QVERIFY(!header->isSortIndicatorShown());
}

void MainWindowTest::firstCellOnlyIsEditableAndSelectable() {
    Calculate("192.168.1.10");
    const QAbstractItemModel* model = Window->ListView->model();
    QVERIFY(model->flags(model->index(2, 0)) & Qt::ItemIsEditable);
    QVERIFY(model->flags(model->index(2, 0)) & Qt::ItemIsSelectable);
    for (int column = 1; column < model->columnCount(); ++column) {
        QVERIFY(!(model->flags(model->index(2, column)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(model->index(2, column)) & Qt::ItemIsSelectable));
    }

    // A click on any other cell of a row selects nothing; one on the first cell selects that
    // cell only, one row at a time.
    QTreeView* list = Window->ListView;
    for (int column = 1; column < model->columnCount(); ++column) {
        const QRect cell = list->visualRect(model->index(3, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY2(list->selectionModel()->selectedIndexes().isEmpty(),
                 qPrintable(QString::number(column)));
    }
    for (const int row : {2, 5}) {
        const QRect cell = list->visualRect(model->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front(), model->index(5, 0));

    // A printable key starts no edit: the list keeps the focus, the cell its text.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_X);
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(!list->findChild<QLineEdit*>());
    QCOMPARE(model->index(5, 0).data().toString(), "32");

    // F2 edits the first cell in place; the edit changes only what the row shows.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "note");
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_COMPARE(model->index(5, 0).data().toString(), "note");
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
}

// A selected row is highlighted in its first cell only, and only while the list has the focus.
void MainWindowTest::selectionShowsOnFirstCellWhileFocused() {
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    const QAbstractItemModel* model = list->model();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // A point of each cell right of its text, where only the cell's background shows.
    auto cellBackground = [&](int column) {
        const QRect cell = list->visualRect(model->index(4, column));
        return QColor(
            list->viewport()->grab().toImage().pixel(cell.right() - 4, cell.center().y()));
    };

    // The style shades the highlight a little.
    auto highlighted = [&](int column) {
        const QColor shown = cellBackground(column);
        return qAbs(shown.red() - highlight.red()) + qAbs(shown.green() - highlight.green()) +
                   qAbs(shown.blue() - highlight.blue()) <
               24;
    };

    list->setFocus();
    const QRect clicked = list->visualRect(model->index(4, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, clicked.center());
    QTRY_COMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{model->index(4, 0)});
    QVERIFY(highlighted(0));
    for (int column = 1; column < model->columnCount(); ++column) {
        QVERIFY2(!highlighted(column), qPrintable(QString::number(column)));
    }

    Window->IpaddressEdit->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    QVERIFY(!highlighted(0));
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{model->index(4, 0)});
}

// Minimised, the window is unmapped for real; restored, it shows what it showed. Only a window
// manager minimises: window_tests_with_window_manager runs this under one.
void MainWindowTest::minimiseAndRestoreKeepRows() {
    if (!WindowManagerRuns()) {
        QSKIP("no window manager on this display");
    }
    Calculate("192.168.1.10");
    QCOMPARE(MapState(Window), XCB_MAP_STATE_VIEWABLE);
    Window->showMinimized();
    QTRY_COMPARE(MapState(Window), XCB_MAP_STATE_UNMAPPED);
    QTest::qWait(200);
    QVERIFY(Window);
    Window->showNormal();
    Window->activateWindow();
    QTRY_COMPARE(MapState(Window), XCB_MAP_STATE_VIEWABLE);
    QVERIFY(QTest::qWaitForWindowExposed(Window));
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "192.168.1.10");
}

void MainWindowTest::windowIsFixedAndCentred() {
    QCOMPARE(QFontMetrics(Window->font()).height(), 13);
    QCOMPARE(Window->size(), QSize(815, 483));
    QCOMPARE(Window->minimumSize(), QSize(815, 483));
    QCOMPARE(Window->maximumSize(), QSize(815, 483));

    // Under X the window manager draws the title bar; the window's own is for Wayland.
    QVERIFY(!Window->findChild<TTitleStrip*>());
    const Qt::WindowFlags flags = Window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);

    const QPoint screenCentre = Window->screen()->availableGeometry().center();
    const QPoint windowCentre = Window->frameGeometry().center();
    QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(windowCentre.x())
                            .arg(windowCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

void MainWindowTest::componentsHaveDesignGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("ListView") << "ListView" << QRect(0, 89, 815, 287);
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 376, 815, 107);
    QTest::newRow("WebBrowser") << "WebBrowser" << QRect(2, 2, 811, 103);
    QTest::newRow("IpaddressEdit") << "IpaddressEdit" << QRect(424, 38, 157, 21);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(584, 36, 75, 25);
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 815, 89);
}

void MainWindowTest::componentsHaveDesignGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = Window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void MainWindowTest::listHasDesignColumns() {
    const QStringList captions = {"IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"};
    const QList<int> widths = {100, 120, 120, 120, 120};
    QHeaderView* header = Window->ListView->header();
    const QAbstractItemModel* model = Window->ListView->model();
    QCOMPARE(header->count(), captions.size());
    for (int column = 0; column < captions.size(); ++column) {
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), captions[column]);
        QCOMPARE(header->sectionSize(column), widths[column]);
        const QVariant picture = model->headerData(column, Qt::Horizontal, Qt::DecorationRole);
        QCOMPARE(picture.isNull(), column != 0);
    }
    QVERIFY(!header->sectionsMovable());
    QVERIFY(!header->sectionsClickable());
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
}

void MainWindowTest::captionsAndColours() {
    QCOMPARE(Window->objectName(), "fmIpaddress");
    QCOMPARE(Window->windowTitle(), "Sorvan IP Subnet Calc");
    QCOMPARE(Window->BitBtn1->text(), "Start");
    QVERIFY(Window->BitBtn1->isDefault());
    QCOMPARE(Window->BitBtn1->iconSize(), QSize(18, 18));
    QVERIFY(!Window->BitBtn1->icon().isNull());
    QCOMPARE(Window->StaticText1->text(), "IP Address:");
    QCOMPARE(Window->StaticText1->pos(), QPoint(340, 40));
    QCOMPARE(Window->StaticText1->height(), 17);
    QVERIFY(Window->StaticText1->geometry().right() < Window->IpaddressEdit->x());

    const QColor navy(0, 0, 128);
    QCOMPARE(Window->BitBtn1->palette().color(QPalette::ButtonText), navy);
    QCOMPARE(Window->StaticText1->palette().color(QPalette::WindowText), navy);
    QCOMPARE(Window->Image1->pixmap().size(), QSize(400, 88));
    QCOMPARE(Window->ImageList1.size(), 5);
    for (const QIcon& picture : Window->ImageList1) {
        QCOMPARE(picture.availableSizes().value(0), QSize(16, 16));
    }
    QCOMPARE(Window->ListView->iconSize(), QSize(16, 16));
    // The window's icon is drawn for every size a desktop asks for, not scaled from another.
    QList<QSize> iconSizes;
    for (const int side : {16, 24, 32, 48, 64, 72, 96, 128, 256}) {
        iconSizes.append(QSize(side, side));
    }
    QCOMPARE(Window->windowIcon().availableSizes(), iconSizes);
    QVERIFY(Window->IpaddressEdit->text().isEmpty());
    QCOMPARE(Window->IpaddressEdit->maxLength(), std::numeric_limits<int>::max());
}

// Tab and Shift+Tab go round ListView, WebBrowser, IpaddressEdit and BitBtn1.
void MainWindowTest::CheckTabCycle() {
    auto inPane = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == Window->WebBrowser || Window->WebBrowser->isAncestorOf(focus));
    };
    auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    };

    Window->ListView->setFocus();
    press(Qt::NoModifier);
    QTRY_VERIFY(inPane());
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->BitBtn1);
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);

    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->BitBtn1);
    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    press(Qt::ShiftModifier);
    QTRY_VERIFY(inPane());
    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);

    // With the focus on none of them, Tab starts at the first and Shift+Tab at the last.
    const std::array<std::pair<Qt::KeyboardModifier, QWidget*>, 2> starts{
        {{Qt::NoModifier, Window->ListView}, {Qt::ShiftModifier, Window->BitBtn1}}};
    for (const auto& [modifier, start] : starts) {
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!QApplication::focusWidget());
        QTest::keyClick(Window, Qt::Key_Tab, modifier);
        QTRY_COMPARE(QApplication::focusWidget(), start);
    }
}

void MainWindowTest::tabOrderBeforePaneStarts() {
    QCOMPARE(QApplication::focusWidget(), Window->ListView);
    CheckTabCycle();
    QVERIFY(!Window->WebBrowser->View());
}

void MainWindowTest::tabOrderAfterPaneStarts() {
    WaitForPage();
    CheckTabCycle();
    // Arriving in the pane with the keyboard puts the focus in the page itself.
    Window->ListView->setFocus();
    QTest::keyClick(Window->ListView, Qt::Key_Tab);
    QTRY_VERIFY(Window->WebBrowser->View()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Window->WebBrowser->View());
}

// Inside the page, Tab moves between the page's fields and Enter is the page's; Tab past the last
// field leaves the page for the address box.
void MainWindowTest::pageGetsTabAndEnterFirst() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><input id=a><input id=b><script>"
        "for (const id of ['a', 'b']) {"
        "  document.getElementById(id).onfocus = () => { document.title = 'focus ' + id; };"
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
    QTRY_COMPARE_WITH_TIMEOUT(title(), "focus a", 5000);
    // The page reports its focus before the engine takes keys for it: a key pressed at once may
    // come back unhandled and move on. A person pauses longer than this.
    QTest::qWait(1000);
    PressOnScreen("Tab");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "focus b", 5000);
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()));

    PressOnScreen("Return");
    QTRY_COMPARE_WITH_TIMEOUT(title(), "enter b", 5000);
    QVERIFY(ListRows().isEmpty());

    PressOnScreen("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
}

// A page that keeps calling alert(), confirm() and prompt() shows nothing, not even for a moment,
// and neither stops Enter from calculating nor the window from closing at once. Each question is
// refused: confirm() gets false, prompt() null, not the default answer the page offers.
void MainWindowTest::pageDialogsNeitherShowNorBlock() {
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

// Presses at `from`, moves to the address box in steps, as a hand does, and lets go there. A
// drag runs an event loop of its own until the button is let go; timers still run in it, and
// start each part of the hand as an xdotool run that goes on by itself. Where the drag must be
// seen to arrive, the hand waits over the box until it has. Nothing may appear in the temporary
// folder meanwhile.
void MainWindowTest::DragToAddressBox(QPoint from, const std::function<bool()>& arrived) {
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

QStringList MainWindowTest::TemporaryFolderEntries() const {
    return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QPoint MainWindowTest::PaneCentre() const {
    return Window->WebBrowser->mapTo(Window, Window->WebBrowser->rect().center());
}

// Clicks the middle of the pane until the page titles itself `title`: the page may drop clicks
// that come before its first frame.
bool MainWindowTest::ClickPaneUntilTitled(const QString& title) {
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
void MainWindowTest::EnterPaneByTab() {
    QWidget* view = Window->WebBrowser->View();
    Window->ListView->setFocus();
    PressOnScreen("Tab");
    QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()));
    QTest::qWait(1000);
}

// As a user finds it afterwards: a click in the address box, keys that echo, Enter that fills the
// list within a second, and a close request that ends the window at once.
void MainWindowTest::CheckWindowWorksAndCloses() {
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

// A right-click on a cell offers its value, its row and the table, each read by name; the item
// chosen goes to the clipboard only, and a note says what was copied. The right-click selects
// nothing and moves no current cell.
void MainWindowTest::copyMenuCopiesFromTheCellClicked_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("note");
    QTest::newRow("mask") << 3 << 0 << "255.255.255.248"
                          << "255.255.255.248 copied";
    QTest::newRow("first value") << 0 << 0 << "8"
                                 << "8 copied";
    QTest::newRow("row") << 3 << 1 << "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15"
                         << "Row copied";
    QTest::newRow("table") << 3 << 2 << Table192 << "Table copied";
}

void MainWindowTest::copyMenuCopiesFromTheCellClicked() {
    QFETCH(int, column);
    QFETCH(int, item);
    QFETCH(QString, copied);
    QFETCH(QString, note);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("the user's own", QClipboard::Clipboard);
    clipboard->setText("the user's own selection", QClipboard::Selection);
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    const QModelIndex selectedBefore = list->model()->index(1, 0);
    list->selectionModel()->setCurrentIndex(selectedBefore, QItemSelectionModel::ClearAndSelect);

    QMenu* menu = RightClickList(list->visualRect(list->model()->index(3, column)).center());
    QVERIFY(menu);
    const QString value = list->model()->index(3, column).data().toString();
    const QStringList items{"Copy \"" + value + "\"", "Copy Row", "Copy Table"};
    QCOMPARE(MenuItems(menu), items);
    QCOMPARE(AccessibleItemNames(menu).mid(0, 3), items);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{selectedBefore});
    QCOMPARE(list->currentIndex(), selectedBefore);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(ReadOverX("clipboard"), "the user's own");

    ChooseFromMenu(menu, item);
    QCOMPARE(ReadOverX("clipboard"), copied);
    QCOMPARE(ReadOverX("primary"), "the user's own selection");
    QCOMPARE(SpokenNoteOf(Window), note);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{selectedBefore});
    QCOMPARE(ListRows(), Rows192);
}

// Off the rows, on an empty list or below a full one, the menu offers the table only, greyed
// out while there is none; the copy key with no current row leaves the clipboard as it was.
void MainWindowTest::copyMenuOffTheRowsOffersTheTable_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("copied");
    QTest::newRow("empty list") << "" << QStringList{"Copy Table (greyed)"} << "the user's own";
    QTest::newRow("below the rows") << "192.168.1.10" << QStringList{"Copy Table"} << Table192;
}

void MainWindowTest::copyMenuOffTheRowsOffersTheTable() {
    QFETCH(QString, address);
    QFETCH(QStringList, items);
    QFETCH(QString, copied);
    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    if (!address.isEmpty()) {
        Calculate(address);
    }
    QWidget* rows = Window->ListView->viewport();
    const QPoint below(rows->width() / 2, rows->height() - 4);
    QVERIFY(!Window->ListView->indexAt(below).isValid());

    QMenu* menu = RightClickList(below);
    QVERIFY(menu);
    QCOMPARE(MenuItems(menu), items);
    QPointer<QMenu> open(menu);
    ClickIn(menu, menu->actionGeometry(menu->actions().front()).center());
    QTest::qWait(200);
    if (open && open->isVisible()) {
        PressOnScreen("Escape");
        QTRY_VERIFY(open.isNull() || !open->isVisible());
    }
    QCOMPARE(ReadOverX("clipboard"), copied);

    Window->ListView->setFocus();
    Window->ListView->setCurrentIndex({});
    PressOnScreen("ctrl+c");
    QTest::qWait(200);
    QCOMPARE(ReadOverX("clipboard"), copied);
}

// From the keyboard, on the current row: Ctrl+C copies it, Shift+F10 and the menu key open the
// menu, whose first item copies the row's first value.
void MainWindowTest::copyKeysWorkOnTheCurrentRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copiedRow");
    QTest::addColumn<QString>("size");
    QTest::newRow("first row") << 0
                               << "1\t192.168.1.10\t192.168.1.10\t255.255.255.255\t192.168.1.10"
                               << "1";
    QTest::newRow("fourth row") << 3
                                << "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15"
                                << "8";
}

void MainWindowTest::copyKeysWorkOnTheCurrentRow() {
    QFETCH(int, row);
    QFETCH(QString, copiedRow);
    QFETCH(QString, size);
    QApplication::clipboard()->setText("the user's own selection", QClipboard::Selection);
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    for (int down = 0; down < row; ++down) {
        PressOnScreen("Down");
    }
    QTRY_COMPARE(list->currentIndex().row(), row);

    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    PressOnScreen("ctrl+c");
    QTRY_COMPARE(ReadOverX("clipboard"), copiedRow);
    QCOMPARE(SpokenNoteOf(Window), "Row copied");

    for (const QString key : {"shift+F10", "Menu"}) {
        PressOnScreen(key);
        QMenu* menu = nullptr;
        QTRY_VERIFY2((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())),
                     qPrintable(key));
        QCOMPARE(MenuItems(menu), QStringList({"Copy \"" + size + "\"", "Copy Row", "Copy Table"}));
        QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
        PressOnScreen("Down");
        PressOnScreen("Return");
        QTRY_COMPARE(ReadOverX("clipboard"), size);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QCOMPARE(SpokenNoteOf(Window), size + " copied");
    QCOMPARE(ReadOverX("primary"), "the user's own selection");
}

// As menus on this desktop do, the list's menu opens as the right button goes down, and stays
// open, copying nothing, as it comes up.
void MainWindowTest::copyMenuOpensOnThePress() {
    Calculate("192.168.1.10");
    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    const QWidget* viewport = Window->ListView->viewport();
    const QPoint cell = viewport->mapTo(
        Window, Window->ListView->visualRect(Window->ListView->model()->index(3, 1)).center());
    const QString window = QString::number(Window->winId());
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--window", window, QString::number(cell.x()),
                                      QString::number(cell.y()), "mousedown", "3"}),
        0);
    auto menuOpen = [] {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    };
    QTRY_VERIFY(menuOpen());
    QCOMPARE(QProcess::execute("xdotool", {"mouseup", "3"}), 0);
    QTest::qWait(300);
    QVERIFY(menuOpen());
    QCOMPARE(ReadOverX("clipboard"), "the user's own");
    PressOnScreen("Escape");
    QTRY_VERIFY(!menuOpen());
}

// A first value edited in place is copied as the list shows it.
void MainWindowTest::editedValueIsCopiedAsShown() {
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(3, 0));
    PressOnScreen("F2");
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+a", "type", "eight"}), 0);
    PressOnScreen("Tab");
    QTRY_COMPARE(list->model()->index(3, 0).data().toString(), "eight");

    QMenu* menu = RightClickList(list->visualRect(list->model()->index(3, 0)).center());
    QVERIFY(menu);
    QCOMPARE(MenuItems(menu), QStringList({"Copy \"eight\"", "Copy Row", "Copy Table"}));
    ChooseFromMenu(menu, 1);
    QCOMPARE(ReadOverX("clipboard"),
             "eight\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15");
}

// Each page acts on a click in the pane, a right-click, a key while the focus passes through it,
// a letter typed into it, or on its own while the focus is elsewhere, and titles itself "acted"
// first, except that a frame copying on a click or a key titles itself so only once its copy has
// gone through, so that no row passes on a copy that never happened. Whatever it tried, nothing
// was launched, no other window or menu shows, not even for a moment, the clipboard is the
// user's still, and the window takes keys, calculates and closes.
void MainWindowTest::pageActsAndWindowStillWorks_data() {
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

void MainWindowTest::pageActsAndWindowStillWorks() {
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
void MainWindowTest::pageEditingCommandsStillWork() {
    OpenWindow(std::make_unique<TPageServer>(
        "<html><body><div id=d contenteditable style='position:fixed;inset:0'></div><script>"
        "d.onclick = () => { d.focus(); document.execCommand('insertText', false, 'typed');"
        "document.title = 'page ' + d.textContent; };</script></body></html>"));
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("page typed"));
}

// What the guard cannot put back, such as a picture, is not left to the page either: the page's
// select() over a picture in the selection leaves the selection empty.
void MainWindowTest::pageWriteOverAPictureLeavesNothing() {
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
void MainWindowTest::dropsFromElsewhereStillLand() {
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
void MainWindowTest::pageSelectionIsPutBackWhileAnotherProgramOwnsTheClipboard() {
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
void MainWindowTest::copyKeyCopiesFromThePage_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("thenThePageCopies");
    QTest::newRow("in the page")
        << QByteArray("<p id=p style='font-size:40px'>chosen by the user</p><script>"
                      "document.onclick = () => { getSelection().selectAllChildren(p);"
                      "document.title = 'selected'; };</script>")
        << false;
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
        << true;
}

void MainWindowTest::copyKeyCopiesFromThePage() {
    QFETCH(QByteArray, page);
    QFETCH(bool, thenThePageCopies);
    OpenWindow(std::make_unique<TPageServer>("<html><body>" + page + "</body></html>"));
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("the user's own", QClipboard::Clipboard);
    WaitForPage();
    QVERIFY(ClickPaneUntilTitled("selected"));
    PressOnScreen("ctrl+c");
    QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(QClipboard::Clipboard), "chosen by the user", 5000);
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
void MainWindowTest::copyKeyElsewhereLendsThePageNothing() {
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

// The clipboard guard puts back what the engine writes while the page has the focus; a copy
// from the list, chosen while the focus was still in the page, is the user's and stays.
void MainWindowTest::listCopyOutlastsThePageFocus() {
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
void MainWindowTest::ctrlTabLeavesAPageThatKeepsTheKeyboard_data() {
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

void MainWindowTest::ctrlTabLeavesAPageThatKeepsTheKeyboard() {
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

void MainWindowTest::controlsAreAccessible() {
    Calculate("192.168.1.10");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Sorvan IP Subnet Calc");

    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Window->IpaddressEdit);
    QVERIFY(edit);
    QCOMPARE(edit->text(QAccessible::Name), Window->StaticText1->text());
    QCOMPARE(edit->text(QAccessible::Value), "192.168.1.10");

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Window->BitBtn1);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), "Start");

    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(Window->Image1);
    QCOMPARE(banner->role(), QAccessible::Graphic);
    QCOMPARE(banner->text(QAccessible::Name), "Sorvan IP Subnet Calculator");
    QCOMPARE(banner->text(QAccessible::Description), "Banner");

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Window->ListView);
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), "Subnets");
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 5);
    QTRY_COMPARE(table->rowCount(), 9);
    const QStringList captions = {"IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(table->columnDescription(column), captions[column]);
    }
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), Rows192[row][column]);
        }
    }
}

void MainWindowTest::calculationDoesNotWaitForPane() {
    QVERIFY(!Window->WebBrowser->View());
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
    QVERIFY(!Window->WebBrowser->View());
    QCOMPARE(Server->CountOf("GET /show.php"), 0);
}

void MainWindowTest::paneStartsWhenUserPauses() {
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
void MainWindowTest::keysTypedWhileThePaneStartsAllArrive() {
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
void MainWindowTest::windowIsNotRecreatedWhenPaneStarts() {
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

void MainWindowTest::startPageIsRequestedOnce() {
    WaitForPage();
    QTest::qWait(300);
    QCOMPARE(Server->CountOf("GET /show.php"), 1);
    QCOMPARE(Window->WebBrowser->View()->property("url").toUrl(), Server->Url("/show.php"));
}

// A start page that cannot be had is asked for once: the pane says why in a notice of its own in
// the view's place, and nothing more is asked for.
void MainWindowTest::unreachableStartPageIsAskedForOnce() {
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenWindow(std::move(server));
    WaitForPane();
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
    QCOMPARE(notice->Text->text(), "The start page cannot be shown: 127.0.0.1 closed the "
                                   "connection without sending it.");
    QVERIFY(notice->TryAgain->isVisible());
    QVERIFY(!Window->WebBrowser->View()->isVisible());
    QCOMPARE(notice->geometry(), Window->WebBrowser->rect());
    QTest::qWait(3000);
    QCOMPARE(Server->RequestLines(), QList<QByteArray>{"GET /show.php"});
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
}

// The notice's button is the pane's stop in the tab order; a screen reader hears the notice as
// the button takes the focus, and Enter or Space on it asks again. Once the server answers, the
// page shows in the notice's place and has the focus.
void MainWindowTest::noticeTriesAgainUntilThePageShows_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter") << "Return";
    QTest::newRow("Space") << "space";
}

void MainWindowTest::noticeTriesAgainUntilThePageShows() {
    QFETCH(QString, key);
    auto server = std::make_unique<TPageServer>();
    server->Answer("503 Service Unavailable", "");
    OpenWindow(std::move(server));
    WaitForPane();
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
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
void MainWindowTest::noticeReadsOnADarkTheme() {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);
    auto server = std::make_unique<TPageServer>();
    server->HangUp();
    OpenWindow(std::move(server));
    WaitForPane();
    const TPaneNotice* notice = Window->WebBrowser->Notice;
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
    QTest::qWait(300);
    const QImage shown = OnScreen(notice->Text);
    QApplication::setPalette(before);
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

// A build without a start page loads no engine and asks for nothing: the pane says so in one
// line, and the tab order goes round the other three stops.
void MainWindowTest::noStartPageStartsNothing() {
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

// An address copied with its line break, or with a second line, calculates as its first line.
void MainWindowTest::pastedLineBreakKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line feed") << "192.168.1.77\n";
    QTest::newRow("carriage return and line feed") << "192.168.1.77\r\n";
    QTest::newRow("two lines") << "192.168.1.77\n10.0.0.5/24";
}

void MainWindowTest::pastedLineBreakKeepsTheFirstLine() {
    QFETCH(QString, pasted);
    PasteAndCalculate(pasted);
    QCOMPARE(Window->IpaddressEdit->text(), "192.168.1.77");
    QCOMPARE(ListRows().at(3),
             (QStringList{"8", "192.168.1.72", "192.168.1.79", "255.255.255.248", "192.168.1.79"}));
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
