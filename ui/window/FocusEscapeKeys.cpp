#include "window/FocusEscapeKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TFocusEscapeKeys : public QObject {
public:
    TFocusEscapeKeys(QWidget* window, std::function<void(bool)> moveFocus)
        : QObject(window), Window(window), MoveFocus(std::move(moveFocus)) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    // The shortcut query that comes before each key press is taken too, so that the page, which
    // could claim the key through it, never hears of the key at all.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool keyEvent =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!keyEvent || !IsInWindow(watched)) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            MoveFocus(!back);
        }
        return true;
    }

private:
    bool IsInWindow(QObject* watched) const {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && widget->window() == Window;
    }

    const QWidget* const Window;
    const std::function<void(bool)> MoveFocus;
};

} // namespace

void TakeFocusEscapeKeys(QWidget* window, std::function<void(bool next)> moveFocus) {
    new TFocusEscapeKeys(window, std::move(moveFocus));
}
