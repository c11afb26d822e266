// The window as a native Wayland client, under a headless compositor: it shows at its fixed
// size under a title bar of its own that offers no maximize, as its error box does, calculates,
// shows its page, survives being maximized, minimizes, and closes. The headless compositor has no
// keyboard or pointer: the test sets the address and clicks the buttons itself.
#include "PageServer.h"
#include "RealEngine.h"
#include "app/Application.h"
#include "panehost/BrowserPane.h"
#include "titlebar/TitleButton.h"
#include "titlebar/TitleColours.h"
#include "titlebar/TitleStrip.h"
#include "window/SubnetWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

class WaylandSmokeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowShowsCalculatesAndCloses();
    void titleBarOffersNoMaximize();
    void titleBarMinimizesAndCloses();
    void errorBoxHasTheWindowsTitleBar();
};

namespace {

constexpr int TitleHeight = 22;

QStringList ButtonNames(const QWidget* window) {
    QStringList names;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            names.append(button->accessibleName().isEmpty() ? button->text()
                                                            : button->accessibleName());
        }
    }
    names.sort();
    return names;
}

} // namespace

void WaylandSmokeTest::windowShowsCalculatesAndCloses() {
    REQUIRE_REAL_ENGINE();
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    TPageServer server;
    QPointer<TfmIpaddress> window = new TfmIpaddress(server.Url("/show.php"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(815, TitleHeight + 483));
    QCOMPARE(window->Image1->geometry(), QRect(0, TitleHeight, 815, 89));

    window->IpaddressEdit->setText("192.168.1.10");
    window->BitBtn1->click();
    QCOMPARE(window->ListView->model()->rowCount(), 9);

    QTRY_VERIFY_WITH_TIMEOUT(window->WebBrowser->View(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server.CountOf("GET /show.php"), 1, 10000);

    // A compositor may still maximize the window, with a key of its own: it answers with its own
    // size. The window survives it and is back at its own size.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(1000);
    QVERIFY(window);
    QTRY_COMPARE(window->size(), QSize(815, TitleHeight + 483));
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    // Nor does it keep another size it is given.
    window->resize(1000, 700);
    QTRY_COMPARE(window->size(), QSize(815, TitleHeight + 483));
    window->IpaddressEdit->setText("10.0.0.1");
    window->BitBtn1->click();
    QCOMPARE(window->ListView->model()->index(0, 1).data().toString(), "10.0.0.1");

    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
}

// Qt's own title bar under Wayland always has a maximize button. The window draws its own
// instead, with the title, Minimize and Close only, and Qt draws no frame around it.
void WaylandSmokeTest::titleBarOffersNoMaximize() {
    TfmIpaddress window(QUrl("http://127.0.0.1:9/show.php"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->frameMargins(), QMargins());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    auto* strip = window.findChild<TTitleStrip*>();
    QVERIFY(strip);
    QCOMPARE(strip->geometry(), QRect(0, 0, 815, TitleHeight));
    QCOMPARE(strip->accessibleName(), "Sorvan IP Subnet Calc");
    QCOMPARE(ButtonNames(&window), QStringList({"Close", "Minimize", "Start"}));

    // The title is drawn: its text colour shows between the icon, which fits in the strip's
    // height, and the buttons.
    const QImage picture = strip->grab().toImage();
    const QColor text = TitleColours(strip).text;
    bool titleDrawn = false;
    for (int x = TitleHeight; x < strip->MinimizeButton->x() && !titleDrawn; ++x) {
        for (int y = 0; y < picture.height() && !titleDrawn; ++y) {
            titleDrawn = picture.pixelColor(x, y) == text;
        }
    }
    QVERIFY2(titleDrawn, "no pixel of the title's colour between the icon and the buttons");
}

void WaylandSmokeTest::titleBarMinimizesAndCloses() {
    QPointer<TfmIpaddress> window = new TfmIpaddress(QUrl("http://127.0.0.1:9/show.php"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto* strip = window->findChild<TTitleStrip*>();
    QVERIFY(strip);

    QTest::mouseClick(strip->MinimizeButton, Qt::LeftButton);
    QVERIFY(window->isMinimized());
    window->showNormal();
    window->IpaddressEdit->setText("10.0.0.1");
    window->BitBtn1->click();
    QCOMPARE(window->ListView->model()->index(0, 1).data().toString(), "10.0.0.1");

    QTest::mouseClick(strip->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
}

// The error box gets the window's own title bar too, at the same height across its whole width,
// with its content below it, and no frame of Qt's with a maximize button. As a message box, it
// offers Close only, on the bar and in its window menu, and its Close answers it. It belongs to
// its window, so that the compositor may place it there.
void WaylandSmokeTest::errorBoxHasTheWindowsTitleBar() {
    TfmIpaddress window(QUrl("http://127.0.0.1:9/show.php"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct {
        bool seen = false;
        bool frameless = false;
        QMargins qtFrame;
        QRect strip;
        int boxWidth = 0;
        QStringList buttons;
        QStringList menu;
        bool ownedByWindow = false;
        int textTop = 0;
    } box;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&box, &window] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible() || !shown->windowHandle()->isExposed()) {
            return;
        }
        box.seen = true;
        box.frameless = shown->windowFlags() & Qt::FramelessWindowHint;
        box.qtFrame = shown->windowHandle()->frameMargins();
        box.boxWidth = shown->width();
        box.buttons = ButtonNames(shown);
        box.textTop = shown->findChild<QLabel*>("qt_msgbox_label")->y();
        box.ownedByWindow = shown->windowHandle()->transientParent() == window.windowHandle();
        QTest::keyClick(shown, Qt::Key_Space, Qt::AltModifier);
        if (QWidget* menu = QApplication::activePopupWidget()) {
            for (const QAction* action : menu->actions()) {
                box.menu << action->text();
            }
            menu->close();
        }
        if (const auto* strip = shown->findChild<TTitleStrip*>()) {
            box.strip = strip->geometry();
            QTest::mouseClick(strip->CloseButton, Qt::LeftButton);
        } else {
            shown->reject();
        }
    });
    poll.start(50);
    window.IpaddressEdit->setText("10.0.0.abc");
    window.BitBtn1->click();
    poll.stop();
    QVERIFY(box.seen);
    QVERIFY(box.frameless);
    QCOMPARE(box.qtFrame, QMargins());
    QCOMPARE(box.strip, QRect(0, 0, box.boxWidth, TitleHeight));
    QCOMPARE(box.buttons, QStringList({"Close", "OK"}));
    QCOMPARE(box.menu, QStringList({"&Close"}));
    QVERIFY(box.ownedByWindow);
    QVERIFY(box.textTop >= TitleHeight);
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WaylandSmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandSmokeTest.moc"
