// Work held back until the window is on screen and the user has left it alone: the wait for
// quiet starts at the window's first paint, not when it is shown, and every key or click starts
// it afresh. Times are lower bounds only, which a slow machine cannot break.
#include "panehost/IdleStart.h"

#include <QElapsedTimer>
#include <QtTest>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto QuietTime = 200ms;
// Qt's coarse timers may fire up to 5 % early.
constexpr qint64 ShortestQuiet = QuietTime.count() * 95 / 100;

// Notes when the widget is first painted.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* widget, const QElapsedTimer& clock) : Clock(clock) {
        widget->installEventFilter(this);
    }
    qint64 FirstPaint = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && FirstPaint < 0) {
            FirstPaint = Clock.elapsed();
        }
        return false;
    }

private:
    const QElapsedTimer& Clock;
};

} // namespace

class IdleStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsForTheFirstPaint();
    void everyKeyStartsTheWaitAgain();
};

void IdleStartTest::waitsForTheFirstPaint() {
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    TPaintWatch paints(&window, clock);
    qint64 ranAt = -1;
    RunWhenIdleAfterFirstPaint(&window, QuietTime, [&] { ranAt = clock.elapsed(); });

    // Shown, but not yet painted: nothing runs however long that takes.
    window.setUpdatesEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(3 * QuietTime.count());
    QCOMPARE(paints.FirstPaint, -1);
    QCOMPARE(ranAt, -1);

    window.setUpdatesEnabled(true);
    window.update();
    QTRY_VERIFY(ranAt >= 0);
    QVERIFY(paints.FirstPaint >= 0);
    QVERIFY2(ranAt - paints.FirstPaint >= ShortestQuiet,
             qPrintable(
                 QStringLiteral("ran %1 ms after the first paint").arg(ranAt - paints.FirstPaint)));
}

void IdleStartTest::everyKeyStartsTheWaitAgain() {
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    qint64 ranAt = -1;
    RunWhenIdleAfterFirstPaint(&window, QuietTime, [&] { ranAt = clock.elapsed(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A key every half of the quiet time, for four times the quiet time.
    qint64 lastKey = -1;
    for (int key = 0; key < 8; ++key) {
        QTest::keyClick(&window, Qt::Key_A);
        lastKey = clock.elapsed();
        QTest::qWait(QuietTime.count() / 2);
        QCOMPARE(ranAt, -1);
    }
    QTest::mouseClick(&window, Qt::LeftButton);
    lastKey = clock.elapsed();
    QTRY_VERIFY(ranAt >= 0);
    QVERIFY2(ranAt - lastKey >= ShortestQuiet,
             qPrintable(QStringLiteral("ran %1 ms after the last input").arg(ranAt - lastKey)));
}

QTEST_MAIN(IdleStartTest)
#include "IdleStartTest.moc"
