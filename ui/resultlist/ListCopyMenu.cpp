#include "resultlist/ListCopyMenu.h"

#include "resultlist/ListCopyText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeView>

namespace {

class TListCopyMenu : public QObject {
public:
    TListCopyMenu(QTreeView* list, std::function<void(const QString&)> say)
        : QObject(list), List(list), Rows(list->viewport()), Say(std::move(say)) {
        list->installEventFilter(this);
        Rows->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events come here while the list is being destroyed too, when it is no longer a view.
        if (watched == Rows) {
            return ViewportEvent(event);
        }
        if (watched == List && event->type() == QEvent::KeyPress) {
            return KeyPress(static_cast<const QKeyEvent*>(event));
        }
        if (watched == List && event->type() == QEvent::ContextMenu &&
            static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            OpenForCurrentRow();
            return true;
        }
        return false;
    }

private:
    // The menu opens as the right button goes down, and the view never sees the right button. As
    // in list views elsewhere, the row pressed on becomes current and selected first, so that the
    // copy key afterwards acts on the row the menu named; a press below the rows changes nothing.
    // The press still gives the list the focus, as any click does, before the view would see it.
    bool ViewportEvent(const QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ContextMenu) {
            return static_cast<const QContextMenuEvent*>(event)->reason() ==
                   QContextMenuEvent::Mouse;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick) {
            return false;
        }
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) {
            return false;
        }
        if (type == QEvent::MouseButtonPress) {
            const QModelIndex cell = List->indexAt(mouse->position().toPoint());
            if (cell.isValid()) {
                List->selectionModel()->setCurrentIndex(cell.siblingAtColumn(0),
                                                        QItemSelectionModel::ClearAndSelect);
            }
            Open(cell.row(), cell.column(), mouse->globalPosition().toPoint());
        }
        return true;
    }

    bool KeyPress(const QKeyEvent* key) {
        if (key->matches(QKeySequence::Copy)) {
            if (const int row = List->currentIndex().row(); row >= 0) {
                CopyRow(row);
            }
            return true;
        }
        // The menu key comes as a context-menu event of its own; Shift+F10 as a plain key.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            OpenForCurrentRow();
            return true;
        }
        return false;
    }

    void OpenForCurrentRow() {
        if (Menu) {
            return;
        }
        const QModelIndex current = List->currentIndex();
        if (!current.isValid()) {
            Open(-1, 0, Rows->mapToGlobal(QPoint(0, 0)));
            return;
        }
        const QModelIndex first = current.siblingAtColumn(0);
        List->scrollTo(first);
        Open(first.row(), 0, Rows->mapToGlobal(List->visualRect(first).bottomLeft()));
    }

    void Open(int row, int column, QPoint where) {
        auto* menu = new QMenu(List);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QAbstractItemModel* model = List->model();
        if (row >= 0) {
            const QString value = model->index(row, column).data().toString();
            menu->addAction(ValueCopyCaption(value), this,
                            [this, value] { Copy(value, ValueCopiedNote(value)); });
            QAction* copyRow =
                menu->addAction(QStringLiteral("Copy Row"), this, [this, row] { CopyRow(row); });
            copyRow->setShortcut(QKeySequence::Copy);
            copyRow->setShortcutVisibleInContextMenu(true);
        }
        QAction* copyTable = menu->addAction(QStringLiteral("Copy Table"), this, [this] {
            Copy(TableCopyText(*List->model()), QStringLiteral("Table copied"));
        });
        copyTable->setEnabled(model->rowCount() > 0);
        Menu = menu;
        menu->popup(where);
    }

    void CopyRow(int row) {
        if (row < List->model()->rowCount()) {
            Copy(RowCopyText(*List->model(), row), QStringLiteral("Row copied"));
        }
    }

    void Copy(const QString& text, const QString& note) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        Say(note);
    }

    QTreeView* const List;
    QWidget* const Rows;
    const std::function<void(const QString&)> Say;
    QPointer<QMenu> Menu;
};

} // namespace

void OfferCopyFrom(QTreeView* list, std::function<void(const QString& note)> say) {
    new TListCopyMenu(list, std::move(say));
}
