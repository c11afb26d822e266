/*
 * Quits the application once the X server reports that the given window's native window was
 * destroyed, by watching raw XCB events; built without XCB, the filter never acts.
 */
#include "window/NativeWindowWatch.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>

#ifdef SUBNETCALC_XCB
#include <xcb/xcb.h>
#endif

namespace {

class TDestroyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // Parented to the window, so the watch is deleted along with it.
    explicit TDestroyWatch(QWidget* window) : QObject(window), Window(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Returns false in every case, so each native event still reaches Qt as usual.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
#ifdef SUBNETCALC_XCB
        if (eventType == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            // The top bit marks events that another client sent.
            if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
                    Window->internalWinId()) {
                QCoreApplication::quit();
            }
        }
#else
        Q_UNUSED(eventType)
        Q_UNUSED(message)
#endif
        return false;
    }

private:
    const QWidget* const Window;
};

} // namespace

// The watch cannot be removed on its own; it lasts as long as the window does.
void QuitWhenNativeWindowIsDestroyed(QWidget* window) {
    new TDestroyWatch(window);
}
