#include "resultlist/ListCellDelegate.h"

#include "text/WholeCharacters.h"

#include <QWidget>

namespace {

// No visible character is narrower than a pixel, so a cell never shows more characters than
// twice its width in pixels; the rest need not be shaped just to be elided.
QString TextAsFarAsVisible(const QString& text, int width) {
    return CutShort(text, 2 * qsizetype(std::max(width, 0)) + 16);
}

} // namespace

void TListCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = TextAsFarAsVisible(option->text, option->rect.width());
    const auto* view = qobject_cast<const QWidget*>(parent());
    if (view && !view->hasFocus()) {
        option->state &= ~QStyle::State_Selected;
    }
}
