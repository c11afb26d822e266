// The window's size, place, design geometry, captions and colours, its Tab cycle, and what a screen
// reader is told.
#include "RealEngine.h"
#include "WindowFixture.h"
#include "panehost/BrowserPane.h"
#include "titlebar/TitleStrip.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

// Checks a WindowFixture window against fixed expectations: its sizes and window flags, each named
// child's rectangle, the list's five header columns, texts, colours and icons, and what the
// accessibility interfaces report. Each slot reads Window and its members directly. The two
// tab-order slots share CheckTabCycle, run once before the pane has a view and once after
// WaitForPage, behind REQUIRE_REAL_ENGINE. controlsAreAccessible calls Calculate first, so that
// the list holds nine rows to compare with Rows192.
class LayoutTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void windowIsFixedAndCentred();
    void componentsHaveDesignGeometry_data();
    void componentsHaveDesignGeometry();
    void listHasDesignColumns();
    void captionsAndColours();
    void tabOrderBeforePaneStarts();
    void tabOrderAfterPaneStarts();
    void controlsAreAccessible();

private:
    void CheckTabCycle();
};

// Tab and Shift+Tab go round ListView, WebBrowser, IpaddressEdit and BitBtn1.
void LayoutTest::CheckTabCycle() {
    // The pane counts as focused whether WebBrowser or any descendant holds the focus, since once
    // the engine starts the focus can sit in a child view.
    auto inPane = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == Window->WebBrowser || Window->WebBrowser->isAncestorOf(focus));
    };
    // Each key goes to whichever widget holds the focus now, so every press continues from where
    // the last one left it.
    auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    };

    // Four forward presses from ListView must bring the focus back to ListView, which shows the
    // cycle wraps from BitBtn1.
    Window->ListView->setFocus();
    press(Qt::NoModifier);
    QTRY_VERIFY(inPane());
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->BitBtn1);
    press(Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);

    // The backward pass visits the same four stops in reverse and ends on ListView again.
    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->BitBtn1);
    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->IpaddressEdit);
    press(Qt::ShiftModifier);
    QTRY_VERIFY(inPane());
    press(Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Window->ListView);

    // With the focus on none of them, Tab starts at the first and Shift+Tab at the last.
    const std::array<std::pair<Qt::KeyboardModifier, QWidget*>, 2> starts{
        {{Qt::NoModifier, Window->ListView}, {Qt::ShiftModifier, Window->BitBtn1}}};
    for (const auto& [modifier, start] : starts) {
        // With the focus cleared no widget can receive the key, so it is sent to Window itself.
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!QApplication::focusWidget());
        QTest::keyClick(Window, Qt::Key_Tab, modifier);
        QTRY_COMPARE(QApplication::focusWidget(), start);
    }
}

void LayoutTest::windowIsFixedAndCentred() {
    QCOMPARE(QFontMetrics(Window->font()).height(), 13);
    // Equal current, minimum and maximum sizes of 815 by 483 keep the window from being resized.
    QCOMPARE(Window->size(), QSize(815, 483));
    QCOMPARE(Window->minimumSize(), QSize(815, 483));
    QCOMPARE(Window->maximumSize(), QSize(815, 483));

    // Under X the window manager draws the title bar; the window's own is for Wayland.
    QVERIFY(!Window->findChild<TTitleStrip*>());
    const Qt::WindowFlags flags = Window->windowFlags();
    // No maximize hint, to match the fixed size, while minimize, close and the system menu stay.
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);

    // The available geometry leaves out desktop panels, and the frame geometry includes
    // decorations; a total x plus y difference of up to 2 passes, so an offset of 1,1 passes and
    // 2,1 fails.
    const QPoint screenCentre = Window->screen()->availableGeometry().center();
    const QPoint windowCentre = Window->frameGeometry().center();
    QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(windowCentre.x())
                            .arg(windowCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

// Rectangles are in each widget's parent coordinates. Image1, ListView and Panel1 stack without
// gaps, 89 + 287 + 107 = 483, the window height. WebBrowser is 4 pixels smaller each way than
// Panel1 and offset by 2.
void LayoutTest::componentsHaveDesignGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("ListView") << "ListView" << QRect(0, 89, 815, 287);
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 376, 815, 107);
    QTest::newRow("WebBrowser") << "WebBrowser" << QRect(2, 2, 811, 103);
    QTest::newRow("IpaddressEdit") << "IpaddressEdit" << QRect(424, 38, 157, 21);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(584, 36, 75, 25);
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 815, 89);
}

void LayoutTest::componentsHaveDesignGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // findChild searches recursively by objectName, so a renamed or missing widget fails QVERIFY
    // instead of dereferencing null.
    auto* widget = Window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void LayoutTest::listHasDesignColumns() {
    const QStringList captions = {"IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"};
    const QList<int> widths = {100, 120, 120, 120, 120};
    QHeaderView* header = Window->ListView->header();
    const QAbstractItemModel* model = Window->ListView->model();
    QCOMPARE(header->count(), captions.size());
    for (int column = 0; column < captions.size(); ++column) {
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), captions[column]);
        QCOMPARE(header->sectionSize(column), widths[column]);
        const QVariant picture = model->headerData(column, Qt::Horizontal, Qt::DecorationRole);
        // Only column 0 carries a header picture: its DecorationRole must be set, and it must be
        // null for the other four.
        QCOMPARE(picture.isNull(), column != 0);
    }
    // Sections can be neither dragged nor clicked, yet column 1 can still be resized by hand.
    QVERIFY(!header->sectionsMovable());
    QVERIFY(!header->sectionsClickable());
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
}

void LayoutTest::captionsAndColours() {
    QCOMPARE(Window->objectName(), "fmIpaddress");
    QCOMPARE(Window->windowTitle(), "Sorvan IP Subnet Calc");
    QCOMPARE(Window->BitBtn1->text(), "Start");
    QVERIFY(Window->BitBtn1->isDefault());
    QCOMPARE(Window->BitBtn1->iconSize(), QSize(18, 18));
    QVERIFY(!Window->BitBtn1->icon().isNull());
    QCOMPARE(Window->StaticText1->text(), "IP Address:");
    QCOMPARE(Window->StaticText1->pos(), QPoint(340, 40));
    QCOMPARE(Window->StaticText1->height(), 17);
    // The label starts at x 340 and must end before the edit's left edge at 424, so the caption
    // never overlaps the box.
    QVERIFY(Window->StaticText1->geometry().right() < Window->IpaddressEdit->x());

    const QColor navy(0, 0, 128);
    QCOMPARE(Window->BitBtn1->palette().color(QPalette::ButtonText), navy);
    QCOMPARE(Window->StaticText1->palette().color(QPalette::WindowText), navy);
    QCOMPARE(Window->Image1->pixmap().size(), QSize(400, 88));
    QCOMPARE(Window->ImageList1.size(), 5);
    for (const QIcon& picture : Window->ImageList1) {
        // value(0) gives an empty QSize when an icon has no sizes, so such an icon fails here too.
        QCOMPARE(picture.availableSizes().value(0), QSize(16, 16));
    }
    QCOMPARE(Window->ListView->iconSize(), QSize(16, 16));
    // The window's icon is drawn for every size a desktop asks for, not scaled from another.
    QList<QSize> iconSizes;
    for (const int side : {16, 24, 32, 48, 64, 72, 96, 128, 256}) {
        iconSizes.append(QSize(side, side));
    }
    // The list must match exactly and in order, so a missing or extra size fails.
    QCOMPARE(Window->windowIcon().availableSizes(), iconSizes);
    QVERIFY(Window->IpaddressEdit->text().isEmpty());
    // This is the int maximum, not Qt's default of 32767, so typed input is not cut short.
    QCOMPARE(Window->IpaddressEdit->maxLength(), std::numeric_limits<int>::max());
}

void LayoutTest::tabOrderBeforePaneStarts() {
    // The window opens with ListView focused. After the full cycle the pane must still have no
    // view, so tabbing through it does not start the engine.
    QCOMPARE(QApplication::focusWidget(), Window->ListView);
    CheckTabCycle();
    QVERIFY(!Window->WebBrowser->View());
}

void LayoutTest::tabOrderAfterPaneStarts() {
    // Skipped without the real engine; WaitForPage lets the pane create its view before the same
    // cycle runs.
    REQUIRE_REAL_ENGINE();
    WaitForPage();
    CheckTabCycle();
    // Arriving in the pane with the keyboard puts the focus in the page itself.
    Window->ListView->setFocus();
    QTest::keyClick(Window->ListView, Qt::Key_Tab);
    // Either the view itself or one of its children may take the focus.
    QTRY_VERIFY(Window->WebBrowser->View()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Window->WebBrowser->View());
}

void LayoutTest::controlsAreAccessible() {
    // Calculate fills the list first, so the table interface has rows to report.
    Calculate("192.168.1.10");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Sorvan IP Subnet Calc");

    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Window->IpaddressEdit);
    QVERIFY(edit);
    // The edit's accessible name is taken from its label's text rather than set on its own.
    QCOMPARE(edit->text(QAccessible::Name), Window->StaticText1->text());
    QCOMPARE(edit->text(QAccessible::Value), "192.168.1.10");

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Window->BitBtn1);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), "Start");

    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(Window->Image1);
    QCOMPARE(banner->role(), QAccessible::Graphic);
    QCOMPARE(banner->text(QAccessible::Name), "Sorvan IP Subnet Calculator");
    QCOMPARE(banner->text(QAccessible::Description), "Banner");

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Window->ListView);
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), "Subnets");
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 5);
    // QTRY retries here, as the accessible table's row count can lag behind the calculation.
    QTRY_COMPARE(table->rowCount(), 9);
    const QStringList captions = {"IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(table->columnDescription(column), captions[column]);
    }
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            // Each cell's accessible name must equal the text of the same cell in Rows192.
            QCOMPARE(cell->text(QAccessible::Name), Rows192[row][column]);
        }
    }
}

WINDOW_TEST_MAIN(LayoutTest)

#include "LayoutTest.moc"
