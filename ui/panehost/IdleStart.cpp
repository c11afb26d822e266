/*
 * Defers an action until a window has painted once and input has then paused. An application-wide
 * event filter waits for the window's first paint, which starts a single-shot timer. Every later
 * key, mouse-button, mouse-move or wheel event restarts that timer, so it fires only after a full
 * quiet interval. On firing, the filter is removed, the action runs once, and the helper schedules
 * its own deletion. It is also parented to the window.
 */
#include "panehost/IdleStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

bool IsUserInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

class TIdleStarter : public QObject {
public:
    TIdleStarter(QWidget* window, std::chrono::milliseconds quietTime, std::function<void()> action)
        : QObject(window), Window(window), Action(std::move(action)) {
        Quiet.setSingleShot(true);
        Quiet.setInterval(quietTime);
        connect(&Quiet, &QTimer::timeout, this, [this] { Start(); });
        // An application-wide filter sees the window's paint events as well as all input.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Input before the first paint is not counted; only that paint arms the timer, and later
        // paints do not restart it.
        if (watched == Window && event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            Quiet.start();
        } else if (Painted && IsUserInput(event)) {
            Quiet.start();
        }
        return false;
    }

private:
    void Start() {
        QCoreApplication::instance()->removeEventFilter(this);
        Action();
        deleteLater();
    }

    QWidget* const Window;
    const std::function<void()> Action;
    QTimer Quiet;
    bool Painted = false;
};

} // namespace

void RunWhenIdleAfterFirstPaint(QWidget* window, std::chrono::milliseconds quietTime,
                                std::function<void()> action) {
    new TIdleStarter(window, quietTime, std::move(action));
}
