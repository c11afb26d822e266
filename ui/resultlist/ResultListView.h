#pragma once

#include <QTreeView>

// The result list's view. While it has the keyboard focus but no current row to highlight (at
// start, when it is empty), it shows the focus with a frame just inside its rows' area, in the
// theme's text colour; with a current row, the row's first cell is highlighted as usual.
class TResultListView : public QTreeView {
    Q_OBJECT

public:
    explicit TResultListView(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
