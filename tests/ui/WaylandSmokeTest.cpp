// The window as a native Wayland client, under a headless compositor: it shows at its fixed
// size, calculates, shows its page, survives being maximized, and closes. The headless compositor
// has no keyboard or pointer: the test sets the address and clicks Start itself.
#include "PageServer.h"
#include "ui/Application.h"
#include "ui/BrowserPane.h"
#include "ui/IpAddress.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

class WaylandSmokeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowShowsCalculatesAndCloses();
};

void WaylandSmokeTest::windowShowsCalculatesAndCloses() {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    TPageServer server;
    QPointer<TfmIpaddress> window = new TfmIpaddress(server.Url("/show.php"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(815, 483));

    window->IpaddressEdit->setText("192.168.1.10");
    window->BitBtn1->click();
    QCOMPARE(window->ListView->model()->rowCount(), 9);

    QTRY_VERIFY_WITH_TIMEOUT(window->WebBrowser->View(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server.CountOf("GET /show.php"), 1, 10000);

    // The title bar Qt draws offers maximize: it asks the compositor, which answers with its own
    // size. The window survives it and is back at its own size.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(1000);
    QVERIFY(window);
    QTRY_COMPARE(window->size(), QSize(815, 483));
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    // Nor does it keep another size it is given.
    window->resize(1000, 700);
    QTRY_COMPARE(window->size(), QSize(815, 483));
    window->IpaddressEdit->setText("10.0.0.1");
    window->BitBtn1->click();
    QCOMPARE(window->ListView->model()->index(0, 1).data().toString(), "10.0.0.1");

    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WaylandSmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandSmokeTest.moc"
