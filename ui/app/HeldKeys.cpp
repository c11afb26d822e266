#include "app/HeldKeys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

namespace {

// A key as the keyboard knows it: its text and modifiers may change between press and release.
quint32 KeyOf(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : quint32(event.key());
}

} // namespace

THeldKeys::THeldKeys(QObject* application) : QObject(application) {
    application->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    Held.clear();
                    RunWaiting();
                }
            });
}

void THeldKeys::AfterRelease(std::function<void()> action) {
    if (Held.isEmpty()) {
        action();
        return;
    }
    Waiting.append(std::move(action));
}

// The application's filter sees a key event once for each widget it travels through; a set of
// keys makes that harmless. A key's automatic repeats change nothing: it stays held.
bool THeldKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat()) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        Held.insert(KeyOf(*key));
    } else if (Held.remove(KeyOf(*key)) && Held.isEmpty()) {
        // After the release has reached its widget, and only if no key went down meanwhile.
        const auto runIfNoneHeld = [this] {
            if (Held.isEmpty()) {
                RunWaiting();
            }
        };
        QMetaObject::invokeMethod(this, runIfNoneHeld, Qt::QueuedConnection);
    }
    return false;
}

void THeldKeys::RunWaiting() {
    const QList<std::function<void()>> actions = std::exchange(Waiting, {});
    for (const auto& action : actions) {
        action();
    }
}
