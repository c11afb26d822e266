#pragma once

#include <QStyledItemDelegate>

// Draws the result list's cells: the selection highlight only while the list has the keyboard
// focus, and a cell's text cut to what its width can show before the style elides it, so that
// a row of megabyte texts costs no more to draw than an ordinary one. The list's data keeps the
// whole text.
class TListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
