#include "resultlist/ResultListView.h"

#include <QPainter>
#include <algorithm>

TResultListView::TResultListView(QWidget* parent) : QTreeView(parent) {}

void TResultListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) {
        return;
    }
    // At least two pixels wide, wider as the list's font grows; the text's colour reads on the
    // rows' background on every theme.
    const int width = std::max(2, fontMetrics().height() / 7);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect inside = viewport()->rect();
    const QColor ring = palette().color(QPalette::Text);
    for (int line = 0; line < width; ++line) {
        painter.setPen(ring);
        painter.drawRect(inside.adjusted(line, line, -line - 1, -line - 1));
    }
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
