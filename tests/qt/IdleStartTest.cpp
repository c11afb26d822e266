// Work held back until the window is on screen and the user has left it alone: the wait for
// quiet starts at the window's first paint, not when it is shown, and every key, click, pointer
// move or wheel turn starts it afresh. Times are lower bounds only, which a slow machine cannot
// break.
#include "panehost/IdleStart.h"

#include <QElapsedTimer>
#include <QtTest>
#include <chrono>
#include <memory>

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

// One event of a kind a person makes, at the widget's middle where it has a place.
std::unique_ptr<QEvent> InputEvent(QEvent::Type type, const QWidget& widget) {
    const QPointF middle = QRectF(widget.rect()).center();
    const QPointF onScreen = widget.mapToGlobal(middle);
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, middle, onScreen, Qt::NoButton, Qt::NoButton,
                                             Qt::NoModifier);
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(middle, onScreen, QPoint(), QPoint(0, 120),
                                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                             false);
    default:
        return std::make_unique<QMouseEvent>(type, middle, onScreen, Qt::LeftButton, Qt::LeftButton,
                                             Qt::NoModifier);
    }
}

} // namespace

class IdleStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsForTheFirstPaint();
    void everyKeyStartsTheWaitAgain();
    void eachKindOfInputStartsTheWaitAgain_data();
    void eachKindOfInputStartsTheWaitAgain();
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

void IdleStartTest::eachKindOfInputStartsTheWaitAgain_data() {
    QTest::addColumn<QEvent::Type>("input");
    QTest::newRow("key press") << QEvent::KeyPress;
    QTest::newRow("key release") << QEvent::KeyRelease;
    QTest::newRow("button press") << QEvent::MouseButtonPress;
    QTest::newRow("button release") << QEvent::MouseButtonRelease;
    QTest::newRow("double click") << QEvent::MouseButtonDblClick;
    QTest::newRow("pointer move") << QEvent::MouseMove;
    QTest::newRow("wheel") << QEvent::Wheel;
}

// Each kind alone, one event every half of the quiet time, for four times the quiet time.
void IdleStartTest::eachKindOfInputStartsTheWaitAgain() {
    QFETCH(QEvent::Type, input);
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    qint64 ranAt = -1;
    RunWhenIdleAfterFirstPaint(&window, QuietTime, [&] { ranAt = clock.elapsed(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    qint64 lastInput = -1;
    for (int sent = 0; sent < 8; ++sent) {
        const std::unique_ptr<QEvent> event = InputEvent(input, window);
        QCoreApplication::sendEvent(&window, event.get());
        lastInput = clock.elapsed();
        QTest::qWait(QuietTime.count() / 2);
        QCOMPARE(ranAt, -1);
    }
    QTRY_VERIFY(ranAt >= 0);
    QVERIFY2(ranAt - lastInput >= ShortestQuiet,
             qPrintable(QStringLiteral("ran %1 ms after the last input").arg(ranAt - lastInput)));
}

QTEST_MAIN(IdleStartTest)
#include "IdleStartTest.moc"
