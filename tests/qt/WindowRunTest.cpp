// The program's window goes with the application, whether the user closes it or the application
// is ended through quit(), as when another program destroys the window's native window.
#include "app/WindowRun.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class WindowRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowGoesWithTheApplication_data();
    void windowGoesWithTheApplication();
};

void WindowRunTest::windowGoesWithTheApplication_data() {
    QTest::addColumn<bool>("closedByTheUser");
    QTest::newRow("closed by the user") << true;
    QTest::newRow("ended through quit()") << false;
}

void WindowRunTest::windowGoesWithTheApplication() {
    QFETCH(bool, closedByTheUser);
    auto* window = new QWidget;
    bool deleted = false;
    connect(window, &QObject::destroyed, this, [&deleted] { deleted = true; });
    bool shownWhileRunning = false;
    QTimer::singleShot(50, window, [&shownWhileRunning, window, closedByTheUser] {
        shownWhileRunning = window->isVisible();
        if (closedByTheUser) {
            // As the window does on its close event.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->close();
        } else {
            QCoreApplication::exit(3);
        }
    });
    const int status = RunWindow(*qApp, window);
    QVERIFY(shownWhileRunning);
    QCOMPARE(status, closedByTheUser ? 0 : 3);
    QVERIFY(deleted);
}

QTEST_MAIN(WindowRunTest)
#include "WindowRunTest.moc"
