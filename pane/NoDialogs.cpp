#include "NoDialogs.h"

#include <QChildEvent>
#include <QDialog>
#include <QWidget>

namespace {

class TDialogRefuser : public QObject {
public:
    explicit TDialogRefuser(QWidget* view) : QObject(view), View(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == View && event->type() == QEvent::ChildAdded) {
            // Still being made: it is looked at when it is polished, and again as it shows, before
            // it reaches the screen. The engine's pop-ups (a drop-down list, a date picker)
            // become windows only after they were polished.
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            Refuse(qobject_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    static void Refuse(QWidget* widget) {
        if (!widget || !widget->isWindow()) {
            return;
        }
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        // A window-modal dialog, such as the colour picker the engine opens, would block the
        // calculator's window; and once refused, it leaves Qt's list of modal windows without
        // unblocking it. Refused while still non-modal, it blocks nothing at all.
        widget->setWindowModality(Qt::NonModal);
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
    }

    const QWidget* const View;
};

} // namespace

void RefuseDialogsOf(QWidget* view) {
    new TDialogRefuser(view);
}
