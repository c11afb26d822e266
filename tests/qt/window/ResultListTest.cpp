// The result list: its cells, its selection, and copying from it by menu and by key, read back over
// X.
#include "ClipboardOverX.h"
#include "ScreenPixels.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTreeView>

namespace {

QStringList MenuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return items;
}

// The names a screen reader reads for the menu's items.
QStringList AccessibleItemNames(QMenu* menu) {
    QStringList names;
    QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; menuInterface && i < menuInterface->childCount(); ++i) {
        names << menuInterface->child(i)->text(QAccessible::Name);
    }
    return names;
}

const QString Table192 = "IP Qty.\tStart IP\tEnd IP\tSubnet Mask\tBrocase IP\n"
                         "1\t192.168.1.10\t192.168.1.10\t255.255.255.255\t192.168.1.10\n"
                         "2\t192.168.1.10\t192.168.1.11\t255.255.255.254\t192.168.1.11\n"
                         "4\t192.168.1.8\t192.168.1.11\t255.255.255.252\t192.168.1.11\n"
                         "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15\n"
                         "16\t192.168.1.0\t192.168.1.15\t255.255.255.240\t192.168.1.15\n"
                         "32\t192.168.1.0\t192.168.1.31\t255.255.255.224\t192.168.1.31\n"
                         "64\t192.168.1.0\t192.168.1.63\t255.255.255.192\t192.168.1.63\n"
                         "128\t192.168.1.0\t192.168.1.127\t255.255.255.128\t192.168.1.127\n"
                         "256\t192.168.1.0\t192.168.1.255\t255.255.255.0\t192.168.1.255\n";

} // namespace

class ResultListTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void headerClickKeepsOrder();
    void firstCellOnlyIsEditableAndSelectable();
    void selectionShowsOnFirstCellWhileFocused();
    void copyMenuCopiesFromTheCellClicked_data();
    void copyMenuCopiesFromTheCellClicked();
    void copyMenuOffTheRowsOffersTheTable_data();
    void copyMenuOffTheRowsOffersTheTable();
    void copyKeysWorkOnTheCurrentRow_data();
    void copyKeysWorkOnTheCurrentRow();
    void copyMenuOpensOnThePress();
    void menuKeysOfferTheFirstValueWhateverColumnWasClicked_data();
    void menuKeysOfferTheFirstValueWhateverColumnWasClicked();
    void editedValueIsCopiedAsShown();
};

void ResultListTest::headerClickKeepsOrder() {
    Calculate("192.168.1.10");
    QHeaderView* header = Window->ListView->header();
    for (int column = 0; column < header->count(); ++column) {
        const QPoint middle(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        QCOMPARE(ListRows(), Rows192);
        QCOMPARE(header->logicalIndex(column), column);
    }
    QVERIFY(!header->isSortIndicatorShown());
}

void ResultListTest::firstCellOnlyIsEditableAndSelectable() {
    Calculate("192.168.1.10");
    const QAbstractItemModel* model = Window->ListView->model();
    QVERIFY(model->flags(model->index(2, 0)) & Qt::ItemIsEditable);
    QVERIFY(model->flags(model->index(2, 0)) & Qt::ItemIsSelectable);
    for (int column = 1; column < model->columnCount(); ++column) {
        QVERIFY(!(model->flags(model->index(2, column)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(model->index(2, column)) & Qt::ItemIsSelectable));
    }

    // A click on any other cell of a row selects nothing; one on the first cell selects that
    // cell only, one row at a time.
    QTreeView* list = Window->ListView;
    for (int column = 1; column < model->columnCount(); ++column) {
        const QRect cell = list->visualRect(model->index(3, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY2(list->selectionModel()->selectedIndexes().isEmpty(),
                 qPrintable(QString::number(column)));
    }
    for (const int row : {2, 5}) {
        const QRect cell = list->visualRect(model->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front(), model->index(5, 0));

    // A printable key starts no edit: the list keeps the focus, the cell its text.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_X);
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(!list->findChild<QLineEdit*>());
    QCOMPARE(model->index(5, 0).data().toString(), "32");

    // F2 edits the first cell in place; the edit changes only what the row shows.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "note");
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_COMPARE(model->index(5, 0).data().toString(), "note");
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
}

// A selected row is highlighted in its first cell only, and only while the list has the focus.
void ResultListTest::selectionShowsOnFirstCellWhileFocused() {
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    const QAbstractItemModel* model = list->model();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // A point of each cell right of its text, where only the cell's background shows.
    auto cellBackground = [&](int column) {
        const QRect cell = list->visualRect(model->index(4, column));
        return QColor(
            list->viewport()->grab().toImage().pixel(cell.right() - 4, cell.center().y()));
    };

    // The style shades the highlight a little.
    auto highlighted = [&](int column) {
        const QColor shown = cellBackground(column);
        return qAbs(shown.red() - highlight.red()) + qAbs(shown.green() - highlight.green()) +
                   qAbs(shown.blue() - highlight.blue()) <
               24;
    };

    list->setFocus();
    const QRect clicked = list->visualRect(model->index(4, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, clicked.center());
    QTRY_COMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{model->index(4, 0)});
    QVERIFY(highlighted(0));
    for (int column = 1; column < model->columnCount(); ++column) {
        QVERIFY2(!highlighted(column), qPrintable(QString::number(column)));
    }

    Window->IpaddressEdit->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    QVERIFY(!highlighted(0));
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{model->index(4, 0)});
}

// A right-click on a cell offers its value, its row and the table, each read by name; the item
// chosen goes to the clipboard only, and a note says what was copied. The right-click makes the
// row it names current and selected, as list views do, so that the copy key afterwards copies
// that row.
void ResultListTest::copyMenuCopiesFromTheCellClicked_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("note");
    QTest::newRow("mask") << 3 << 0 << "255.255.255.248"
                          << "255.255.255.248 copied";
    QTest::newRow("first value") << 0 << 0 << "8"
                                 << "8 copied";
    QTest::newRow("row") << 3 << 1 << "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15"
                         << "Row copied";
    QTest::newRow("table") << 3 << 2 << Table192 << "Table copied";
}

void ResultListTest::copyMenuCopiesFromTheCellClicked() {
    QFETCH(int, column);
    QFETCH(int, item);
    QFETCH(QString, copied);
    QFETCH(QString, note);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("the user's own", QClipboard::Clipboard);
    clipboard->setText("the user's own selection", QClipboard::Selection);
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    const QModelIndex selectedBefore = list->model()->index(1, 0);
    list->selectionModel()->setCurrentIndex(selectedBefore, QItemSelectionModel::ClearAndSelect);

    QMenu* menu = RightClickList(list->visualRect(list->model()->index(3, column)).center());
    QVERIFY(menu);
    const QString value = list->model()->index(3, column).data().toString();
    const QStringList items{"Copy \"" + value + "\"", "Copy Row", "Copy Table"};
    QCOMPARE(MenuItems(menu), items);
    QCOMPARE(AccessibleItemNames(menu).mid(0, 3), items);
    const QModelIndex named = list->model()->index(3, 0);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{named});
    QCOMPARE(list->currentIndex(), named);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(ReadOverX("clipboard"), "the user's own");

    ChooseFromMenu(menu, item);
    QCOMPARE(ReadOverX("clipboard"), copied);
    QCOMPARE(ReadOverX("primary"), "the user's own selection");
    QCOMPARE(SpokenNoteOf(Window), note);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{named});
    QCOMPARE(ListRows(), Rows192);

    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    PressOnScreen("ctrl+c");
    QTRY_COMPARE(ReadOverX("clipboard"),
                 "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15");
    QCOMPARE(list->currentIndex(), named);
    QVERIFY(selectedBefore != named);
}

// Off the rows, on an empty list or below a full one, the menu offers the table only, greyed
// out while there is none; the copy key with no current row leaves the clipboard as it was.
void ResultListTest::copyMenuOffTheRowsOffersTheTable_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("copied");
    QTest::newRow("empty list") << "" << QStringList{"Copy Table (greyed)"} << "the user's own";
    QTest::newRow("below the rows") << "192.168.1.10" << QStringList{"Copy Table"} << Table192;
}

void ResultListTest::copyMenuOffTheRowsOffersTheTable() {
    QFETCH(QString, address);
    QFETCH(QStringList, items);
    QFETCH(QString, copied);
    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    if (!address.isEmpty()) {
        Calculate(address);
    }
    QWidget* rows = Window->ListView->viewport();
    const QPoint below(rows->width() / 2, rows->height() - 4);
    QVERIFY(!Window->ListView->indexAt(below).isValid());
    // Where there are rows, the current one stays as it was.
    const QModelIndex current = Window->ListView->model()->index(2, 0);
    Window->ListView->setCurrentIndex(current);
    const QModelIndex currentBefore = Window->ListView->currentIndex();
    QCOMPARE(currentBefore.isValid(), !address.isEmpty());

    QMenu* menu = RightClickList(below);
    QVERIFY(menu);
    QCOMPARE(MenuItems(menu), items);
    QCOMPARE(Window->ListView->currentIndex(), currentBefore);
    QPointer<QMenu> open(menu);
    ClickIn(menu, menu->actionGeometry(menu->actions().front()).center());
    QTest::qWait(200);
    if (open && open->isVisible()) {
        PressOnScreen("Escape");
        QTRY_VERIFY(open.isNull() || !open->isVisible());
    }
    QCOMPARE(ReadOverX("clipboard"), copied);

    Window->ListView->setFocus();
    Window->ListView->setCurrentIndex({});
    PressOnScreen("ctrl+c");
    QTest::qWait(200);
    QCOMPARE(ReadOverX("clipboard"), copied);
}

// From the keyboard, on the current row: Ctrl+C copies it, Shift+F10 and the menu key open the
// menu, whose first item copies the row's first value.
void ResultListTest::copyKeysWorkOnTheCurrentRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copiedRow");
    QTest::addColumn<QString>("size");
    QTest::newRow("first row") << 0
                               << "1\t192.168.1.10\t192.168.1.10\t255.255.255.255\t192.168.1.10"
                               << "1";
    QTest::newRow("fourth row") << 3
                                << "8\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15"
                                << "8";
}

void ResultListTest::copyKeysWorkOnTheCurrentRow() {
    QFETCH(int, row);
    QFETCH(QString, copiedRow);
    QFETCH(QString, size);
    QApplication::clipboard()->setText("the user's own selection", QClipboard::Selection);
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    for (int down = 0; down < row; ++down) {
        PressOnScreen("Down");
    }
    QTRY_COMPARE(list->currentIndex().row(), row);

    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    PressOnScreen("ctrl+c");
    QTRY_COMPARE(ReadOverX("clipboard"), copiedRow);
    QCOMPARE(SpokenNoteOf(Window), "Row copied");

    for (const QString key : {"shift+F10", "Menu"}) {
        PressOnScreen(key);
        QMenu* menu = nullptr;
        QTRY_VERIFY2((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())),
                     qPrintable(key));
        QCOMPARE(MenuItems(menu), QStringList({"Copy \"" + size + "\"", "Copy Row", "Copy Table"}));
        QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
        PressOnScreen("Down");
        PressOnScreen("Return");
        QTRY_COMPARE(ReadOverX("clipboard"), size);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QCOMPARE(SpokenNoteOf(Window), size + " copied");
    QCOMPARE(ReadOverX("primary"), "the user's own selection");
}

// As menus on this desktop do, the list's menu opens as the right button goes down, and stays
// open, copying nothing, as it comes up.
void ResultListTest::copyMenuOpensOnThePress() {
    Calculate("192.168.1.10");
    QApplication::clipboard()->setText("the user's own", QClipboard::Clipboard);
    const QWidget* viewport = Window->ListView->viewport();
    const QPoint cell = viewport->mapTo(
        Window, Window->ListView->visualRect(Window->ListView->model()->index(3, 1)).center());
    const QString window = QString::number(Window->winId());
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--window", window, QString::number(cell.x()),
                                      QString::number(cell.y()), "mousedown", "3"}),
        0);
    auto menuOpen = [] {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    };
    QTRY_VERIFY(menuOpen());
    QCOMPARE(QProcess::execute("xdotool", {"mouseup", "3"}), 0);
    QTest::qWait(300);
    QVERIFY(menuOpen());
    QCOMPARE(ReadOverX("clipboard"), "the user's own");
    PressOnScreen("Escape");
    QTRY_VERIFY(!menuOpen());
}

// The menu key and Shift+F10 offer the current row's first value, whichever column was clicked
// last, with the left button or the right.
void ResultListTest::menuKeysOfferTheFirstValueWhateverColumnWasClicked_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("menu key") << "Menu";
    QTest::newRow("Shift+F10") << "shift+F10";
}

void ResultListTest::menuKeysOfferTheFirstValueWhateverColumnWasClicked() {
    QFETCH(QString, key);
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    const auto offeredByKey = [this, &key] {
        PressOnScreen(key);
        QMenu* menu = nullptr;
        const bool opened = QTest::qWaitFor(
            [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); });
        const QString first = opened ? MenuItems(menu).front() : QString();
        PressOnScreen("Escape");
        const bool closed = QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
        return closed ? first : QStringLiteral("a menu that stays open");
    };

    ClickIn(list->viewport(), list->visualRect(list->model()->index(5, 3)).center());
    QTRY_COMPARE(list->currentIndex().row(), 5);
    QCOMPARE(offeredByKey(), "Copy \"32\"");

    QMenu* menu = RightClickList(list->visualRect(list->model()->index(6, 2)).center());
    QVERIFY(menu);
    QCOMPARE(MenuItems(menu).front(), "Copy \"192.168.1.63\"");
    PressOnScreen("Escape");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(offeredByKey(), "Copy \"64\"");
}

// A first value edited in place is copied as the list shows it.
void ResultListTest::editedValueIsCopiedAsShown() {
    Calculate("192.168.1.10");
    QTreeView* list = Window->ListView;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(3, 0));
    PressOnScreen("F2");
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+a", "type", "eight"}), 0);
    PressOnScreen("Tab");
    QTRY_COMPARE(list->model()->index(3, 0).data().toString(), "eight");

    QMenu* menu = RightClickList(list->visualRect(list->model()->index(3, 0)).center());
    QVERIFY(menu);
    QCOMPARE(MenuItems(menu), QStringList({"Copy \"eight\"", "Copy Row", "Copy Table"}));
    ChooseFromMenu(menu, 1);
    QCOMPARE(ReadOverX("clipboard"),
             "eight\t192.168.1.8\t192.168.1.15\t255.255.255.248\t192.168.1.15");
}

WINDOW_TEST_MAIN(ResultListTest)

#include "ResultListTest.moc"
