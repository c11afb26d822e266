// Work held back until the window is on screen and the user has left it alone: the wait for
// quiet starts at the window's first paint, not when it is shown, and every key, click, pointer
// move or wheel turn starts it afresh. Times are lower bounds only, which a slow machine cannot
// break.
#include "panehost/IdleStart.h"

#include <QElapsedTimer>
#include <QList>
#include <QtTest>
#include <chrono>
#include <functional>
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

// Gives a window whose work waits for quiet `input` every half of the quiet time, for four times
// the quiet time, then `lastInput` once: the work runs only once the quiet time has passed after
// the last input before it. On a loaded machine a half may last longer than the whole quiet
// time, and the work may then run between two inputs: each input's time is taken just before it
// is given, so that the check is a lower bound on the real gap, which a slow machine cannot break.
void CheckInputRestartsTheWait(const std::function<void(QWidget&)>& input,
                               const std::function<void(QWidget&)>& lastInput) {
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    qint64 ranAt = -1;
    RunWhenIdleAfterFirstPaint(&window, QuietTime, [&] { ranAt = clock.elapsed(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<qint64> inputsAt;
    for (int given = 0; given < 8 && ranAt < 0; ++given) {
        inputsAt.append(clock.elapsed());
        input(window);
        QTest::qWait(QuietTime.count() / 2);
    }
    if (ranAt < 0) {
        inputsAt.append(clock.elapsed());
        lastInput(window);
    }
    QTRY_VERIFY(ranAt >= 0);
    qint64 lastBefore = -1;
    for (const qint64 at : inputsAt) {
        if (at <= ranAt) {
            lastBefore = at;
        }
    }
    QVERIFY(lastBefore >= 0);
    QVERIFY2(ranAt - lastBefore >= ShortestQuiet,
             qPrintable(QStringLiteral("ran %1 ms after the last input").arg(ranAt - lastBefore)));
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
    CheckInputRestartsTheWait([](QWidget& window) { QTest::keyClick(&window, Qt::Key_A); },
                              [](QWidget& window) { QTest::mouseClick(&window, Qt::LeftButton); });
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

// Each kind alone.
void IdleStartTest::eachKindOfInputStartsTheWaitAgain() {
    QFETCH(QEvent::Type, input);
    const auto send = [input](QWidget& window) {
        const std::unique_ptr<QEvent> event = InputEvent(input, window);
        QCoreApplication::sendEvent(&window, event.get());
    };
    CheckInputRestartsTheWait(send, send);
}

QTEST_MAIN(IdleStartTest)
#include "IdleStartTest.moc"
