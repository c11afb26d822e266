/*
 * Refuses drags that begin inside the browser pane. An event filter on the target ignores and
 * swallows drag-enter, drag-move and drop events whose source is the pane or any object below it.
 * It lets every other event through.
 */
#include "panehost/DropsFromPane.h"

#include <QDropEvent>
#include <QWidget>

namespace {

class TDropRefusal : public QObject {
public:
    // Parented to the target, so the filter lives and dies with it.
    TDropRefusal(const QWidget* pane, QWidget* target) : QObject(target), Pane(pane) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (ComesFromPane(drop->source())) {
                drop->ignore();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool ComesFromPane(const QObject* source) const {
        // Walks up the source's parent chain. A drag from another application has a null source,
        // so it is never refused.
        for (; source; source = source->parent()) {
            if (source == Pane) {
                return true;
            }
        }
        return false;
    }

    const QWidget* const Pane;
};

} // namespace

void RefuseDropsFrom(const QWidget* pane, QWidget* target) {
    new TDropRefusal(pane, target);
}
