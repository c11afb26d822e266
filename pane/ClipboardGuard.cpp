/*
 * Guards the clipboard and selection for one view with a QObject child of that view, so the guard
 * ends with it. An application-wide event filter snapshots both texts when the focus enters the
 * view, and opens a short window after a copy or cut key is pressed there. The clipboard's changed
 * signal then decides what happens. A change the application owns while the focus is in the view,
 * outside that window, gets a queued Restore of the snapshot. Any other change seen with the focus
 * in the view becomes the new snapshot.
 */
#include "ClipboardGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <array>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// How long after the user's copy key the engine's write counts as the user's: the key goes to
// the page's process and back.
constexpr auto UserCopyAnswer = 2s;

constexpr std::array<QClipboard::Mode, 2> GuardedModes{QClipboard::Clipboard,
                                                       QClipboard::Selection};

class TClipboardGuard : public QObject {
public:
    explicit TClipboardGuard(QWidget* view) : QObject(view), View(view) {
        // Filtering the whole application lets key and focus events aimed at the view's inner
        // child widgets be seen; InView picks them out.
        qApp->installEventFilter(this);
        connect(QApplication::clipboard(), &QClipboard::changed, this,
                [this](QClipboard::Mode mode) { Changed(mode); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && InView(watched)) {
            Remember();
        } else if (event->type() == QEvent::KeyPress && InView(watched)) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) {
                // Each press restarts the deadline; a write arriving more than two seconds later
                // is treated as the engine's.
                UserCopy = QDeadlineTimer(UserCopyAnswer);
            }
        }
        // Events are only watched, never swallowed.
        return false;
    }

private:
    bool InView(const QObject* object) const {
        const auto* widget = qobject_cast<const QWidget*>(object);
        // A null focus widget or a non-widget object counts as outside.
        return widget && (widget == View || View->isAncestorOf(widget));
    }

    static bool Owns(QClipboard::Mode mode) {
        const QClipboard* clipboard = QApplication::clipboard();
        return mode == QClipboard::Clipboard ? clipboard->ownsClipboard()
                                             : clipboard->ownsSelection();
    }

    static std::size_t Index(QClipboard::Mode mode) {
        return mode == QClipboard::Clipboard ? 0 : 1;
    }

    // What the clipboard and the selection held as the focus came into the view.
    void Remember() {
        for (const QClipboard::Mode mode : GuardedModes) {
            Saved[Index(mode)] = QApplication::clipboard()->text(mode);
        }
    }

    void Changed(QClipboard::Mode mode) {
        // Restoring drops the signals raised by Restore's own setText or clear.
        if (mode == QClipboard::FindBuffer || Restoring) {
            return;
        }
        const bool focusInView = InView(QApplication::focusWidget());
        const bool fromEngine = Owns(mode) && focusInView;
        // Only the clipboard gets this allowance; a selection change is restored even right after
        // a copy key.
        const bool userCopy = mode == QClipboard::Clipboard && !UserCopy.hasExpired();
        if (!fromEngine || userCopy) {
            // Elsewhere it is read afresh when the focus next comes into the view.
            if (focusInView) {
                Saved[Index(mode)] = QApplication::clipboard()->text(mode);
            }
            return;
        }
        // Put back once the engine's own call has returned.
        QMetaObject::invokeMethod(
            this, [this, mode] { Restore(mode); }, Qt::QueuedConnection);
    }

    void Restore(QClipboard::Mode mode) {
        Restoring = true;
        const QString& saved = Saved[Index(mode)];
        if (!saved.isEmpty()) {
            QApplication::clipboard()->setText(saved, mode);
        } else {
            QApplication::clipboard()->clear(mode);
        }
        Restoring = false;
    }

    const QWidget* const View;
    std::array<QString, 2> Saved;
    QDeadlineTimer UserCopy;
    bool Restoring = false;
};

} // namespace

void GuardClipboardFrom(QWidget* view) {
    new TClipboardGuard(view);
}
