#include "resultlist/ResultListView.h"

#include "appearance/FocusRing.h"

#include <QPainter>

TResultListView::TResultListView(QWidget* parent) : QTreeView(parent) {}

void TResultListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) {
        return;
    }
    // The text's colour reads on the rows' background on every theme.
    QPainter painter(viewport());
    DrawFocusRing(painter, viewport()->rect(), palette().color(QPalette::Text),
                  FocusRingWidth(fontMetrics()));
}

// The frame comes and goes with the focus and the current row: the whole of the rows' area is
// painted again, not only the current row as the view itself would.
void TResultListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void TResultListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void TResultListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    viewport()->update();
}
