#include "WindowFixture.h"

#include "panehost/BrowserPane.h"
#include "window/SpokenNote.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeView>
#include <algorithm>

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

QString SpokenNoteOf(const QWidget* window) {
    const auto* note = window->findChild<TSpokenNote*>();
    return note ? note->Text() : QString();
}

// The stand-ins are seen to record a launch before any test relies on their silence.
void WindowFixture::initTestCase() {
    // A temporary folder of the tests' own, where nothing else writes.
    QVERIFY(TemporaryFolder.isValid());
    qputenv("TMPDIR", TemporaryFolder.path().toLocal8Bit());
    QCOMPARE(QDir::tempPath(), TemporaryFolder.path());
    Openers = std::make_unique<OpenerStandIns>();
    QVERIFY(QDesktopServices::openUrl(QUrl("mailto:probe@example.invalid")));
    QTRY_VERIFY(Openers->Launched().contains("probe@example.invalid"));
    QVERIFY(QFile::remove(Openers->Record()));
}

void WindowFixture::init() {
    // The engine's word for a profile that goes before its page, which may then crash on it.
    QTest::failOnWarning(
        QRegularExpression("profile requested but WebEnginePage still not deleted"));
    QFile::remove(Openers->Record());
    OpenWindow(std::make_unique<TPageServer>());
}

// The window on the old server's page goes before that server does.
void WindowFixture::OpenWindow(std::unique_ptr<TPageServer> server) {
    delete Window;
    Server = std::move(server);
    OpenWindowOn(Server->Url("/show.php"));
}

void WindowFixture::OpenWindowOn(const QUrl& startPage) {
    delete Window;
    Window = new TfmIpaddress(startPage);
    Window->show();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window));
}

void WindowFixture::cleanup() {
    delete Window;
    Server.reset();
}

// The pane gets its view only once the window is on screen and the user has paused.
void WindowFixture::WaitForPane() {
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->View(), 10000);
}

// The engine's page is the view's child; the window knows it only as a QWidget.
void WindowFixture::WaitForPage() {
    WaitForPane();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(Page(), 10000);
    // The page is loading from before its request until it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(
        Server->CountOf("GET /show.php") > 0 && !Page()->property("loading").toBool(), 10000);
}

// The engine's page object, found by its class name: the window's side does not link the engine.
const QObject* WindowFixture::Page() const {
    const QObjectList children = Window->WebBrowser->View()->children();
    const auto found = std::find_if(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QWebEnginePage");
    });
    return found == children.end() ? nullptr : *found;
}

void WindowFixture::ClickOnScreen(QPoint point, int button) {
    ClickIn(Window, point, button);
}

// A click where `point` of `widget` is on the screen, through the X server.
void WindowFixture::ClickIn(const QWidget* widget, QPoint point, int button) {
    const QPoint inWindow = widget->mapTo(widget->window(), point);
    const QString window = QString::number(widget->window()->winId());
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", "--window", window, QString::number(inWindow.x()),
                                QString::number(inWindow.y()), "click", QString::number(button)}),
             0);
}

// A right-click at `point` of the list's rows, and the menu it opens.
QMenu* WindowFixture::RightClickList(QPoint point) {
    ClickIn(Window->ListView->viewport(), point, 3);
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return opened ? menu : nullptr;
}

// A click on the menu's item numbered `item`, from 0.
void WindowFixture::ChooseFromMenu(QMenu* menu, int item) {
    QPointer<QMenu> open(menu);
    ClickIn(menu, menu->actionGeometry(menu->actions().at(item)).center());
    QTRY_VERIFY(open.isNull() || !open->isVisible());
}

void WindowFixture::PressOnScreen(const QString& key) {
    QCOMPARE(QProcess::execute("xdotool", {"key", key}), 0);
}

void WindowFixture::TypeAddress(const QString& address) {
    Window->IpaddressEdit->setFocus();
    Window->IpaddressEdit->selectAll();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Delete);
    QTest::keyClicks(Window->IpaddressEdit, address);
    QCOMPARE(Window->IpaddressEdit->text(), address);
}

void WindowFixture::Calculate(const QString& address) {
    TypeAddress(address);
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
}

// As a user pastes: through the clipboard, with Ctrl+V, then Enter.
void WindowFixture::PasteAndCalculate(const QString& address) {
    QApplication::clipboard()->setText(address);
    Window->IpaddressEdit->setFocus();
    Window->IpaddressEdit->selectAll();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
}

Rows WindowFixture::ListRows() const {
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
