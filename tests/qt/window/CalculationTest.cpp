// The address typed or pasted, Enter, the rows and the spoken note; the error box for a bad fourth
// part.
#include "WindowFixture.h"
#include "XWindow.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

class CalculationTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void enterFillsTheList();
    void calculationNoteSaysWhatWasDone_data();
    void calculationNoteSaysWhatWasDone();
    void noFourthPartChangesNothing_data();
    void noFourthPartChangesNothing();
    void badFourthPartShowsErrorBox();
    void errorBoxBelongsToItsWindow();
    void errorBoxWaitsForTheKeysRelease();
    void errorBoxShowsPastedTextExactly_data();
    void errorBoxShowsPastedTextExactly();
    void errorBoxFitsTheScreen_data();
    void errorBoxFitsTheScreen();
    void hugeRowsKeepTheirWholeText();
    void secondAddressReplacesRows();
    void enterStartsFromEveryControl_data();
    void enterStartsFromEveryControl();
    void modifiedEnterDoesNothing_data();
    void modifiedEnterDoesNothing();
    void buttonRunsOnClickAndSpace_data();
    void buttonRunsOnClickAndSpace();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void pastedLineBreakKeepsTheFirstLine_data();
    void pastedLineBreakKeepsTheFirstLine();
    void minimiseAndRestoreKeepRows();
};

void CalculationTest::enterFillsTheList() {
    QVERIFY(ListRows().isEmpty());
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);

    const QImage firstPicture = Window->ImageList1.front().pixmap(16, 16).toImage();
    const QAbstractItemModel* model = Window->ListView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto icon = model->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.pixmap(16, 16).toImage(), firstPicture);
        for (int column = 1; column < model->columnCount(); ++column) {
            QVERIFY(model->index(row, column).data(Qt::DecorationRole).isNull());
        }
    }
}

// After a calculation a screen reader hears how many subnets were listed for which address; an
// address longer than 64 characters is cut short there, and the list holds it whole. An address
// without a fourth part leaves the note as it was.
void CalculationTest::calculationNoteSaysWhatWasDone_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("note");
    QTest::newRow("ordinary") << "192.168.1.10"
                              << "9 subnets for 192.168.1.10";
    QTest::newRow("fourth part as written") << "192.168.1.$0A"
                                            << "9 subnets for 192.168.1.10";
    const QString sixtyFour = QString(57, u'a') + ".2.3.10";
    QTest::newRow("64 characters whole") << sixtyFour << "9 subnets for " + sixtyFour;
    const QString sixtyFive = QString(58, u'a') + ".2.3.10";
    QTest::newRow("65 characters cut")
        << sixtyFive << "9 subnets for " + sixtyFive.left(64) + QChar(0x2026);
    // A character outside the Basic Multilingual Plane is two code units; the cut after 64
    // would fall between them, and leaves it out whole.
    const QString pairAtTheCut = QString(63, u'a') + QString::fromUtf8("\U0001F600") + ".2.3.10";
    QTest::newRow("cut before a whole emoji")
        << pairAtTheCut << "9 subnets for " + QString(63, u'a') + QChar(0x2026);
}

void CalculationTest::calculationNoteSaysWhatWasDone() {
    QFETCH(QString, address);
    QFETCH(QString, note);
    // Pasted, as an emoji cannot be typed here.
    PasteAndCalculate(address);
    QCOMPARE(SpokenNoteOf(Window), note);
    QCOMPARE(Window->ListView->model()->index(0, 1).data().toString(),
             address.section('.', 0, 2) + ".10");
    Calculate("192.168.1.");
    QCOMPARE(SpokenNoteOf(Window), note);
}

void CalculationTest::noFourthPartChangesNothing_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("empty box") << "";
    QTest::newRow("nothing after third dot") << "192.168.1.";
    QTest::newRow("two dots") << "10.0.0";
}

void CalculationTest::noFourthPartChangesNothing() {
    QFETCH(QString, address);
    BoxAnswerer answerer(Window);

    Calculate(address);
    QVERIFY(ListRows().isEmpty());

    Calculate("192.168.1.10");
    Calculate(address);
    QCOMPARE(ListRows(), Rows192);
    QTest::qWait(100);
    QVERIFY(!answerer.Seen);
}

void CalculationTest::badFourthPartShowsErrorBox() {
    Calculate("192.168.1.10");
    BoxAnswerer answerer(Window);
    Calculate("10.0.0.abc");

    QTRY_VERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->text, "'abc' is not a valid integer value.");
    QCOMPARE(answerer.Seen->accessibleText, "'abc' is not a valid integer value.");
    // Said again where the focus lands, after any echo of the key that cut the box's reading.
    QCOMPARE(answerer.Seen->okDescription, "'abc' is not a valid integer value.");
    QCOMPARE(answerer.Seen->title, TApplication::Title());
    QCOMPARE(answerer.Seen->title, "window_calculation_tests");
    QCOMPARE(answerer.Seen->icon, QMessageBox::Critical);
    QCOMPARE(answerer.Seen->buttonCount, 1);
    QVERIFY(answerer.Seen->okButton);
    QVERIFY(answerer.Seen->windowVisible);

    QVERIFY(Window->isVisible());
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "10.0.0.abc");

    // The program goes on: the next calculation works as before.
    Calculate("10.0.0.300");
    QCOMPARE(ListRows().at(8),
             (QStringList{"256", "10.0.0.256", "10.0.0.511", "255.255.255.0", "10.0.0.511"}));
}

// The box belongs to the window, so that it opens over it and blocks it, also when the program is
// not the active one, as when the pane reports a failure while the user works elsewhere.
void CalculationTest::errorBoxBelongsToItsWindow() {
    BoxAnswerer answerer(Window);
    Calculate("10.0.0.abc");
    QTRY_VERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->owner, Window.data());

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.hide();
    QTRY_VERIFY(!QApplication::activeWindow());
    BoxAnswerer inactive(Window);
    TApplication::HandleException("The start page cannot be shown.");
    QVERIFY(inactive.Seen);
    QCOMPARE(inactive.Seen->owner, Window.data());
}

// A calculation runs on Enter's press, but its error box opens once the key is released, so that a
// screen reader echoes the key before it reads the box, instead of cutting the box off with the
// echo. Where the release goes elsewhere (the program is left with the key down), the box opens
// then.
void CalculationTest::errorBoxWaitsForTheKeysRelease() {
    BoxAnswerer answerer(Window);
    TypeAddress("192.168.1.10");
    QTest::keyPress(Window->IpaddressEdit, Qt::Key_Return);
    QCOMPARE(ListRows(), Rows192);
    QTest::keyRelease(Window->IpaddressEdit, Qt::Key_Return);

    TypeAddress("10.0.0.abc");
    QTest::keyPress(Window->IpaddressEdit, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(!answerer.Seen);
    QTest::keyRelease(Window->IpaddressEdit, Qt::Key_Return);
    QTRY_VERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->text, "'abc' is not a valid integer value.");

    BoxAnswerer leftHeld(Window);
    QTest::keyPress(Window->IpaddressEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(200);
    QVERIFY(!leftHeld.Seen);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.hide();
    QTRY_VERIFY(leftHeld.Seen);
}

// The box shows the message as plain text, whatever the pasted address holds: markup is not
// rendered, a NUL does not end it, and a right-to-left override turns only the quoted part.
void CalculationTest::errorBoxShowsPastedTextExactly_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bold") << "1.2.3.<b>x</b>"
                          << "'<b>x</b>' is not a valid integer value.";
    QTest::newRow("link") << "1.2.3.<a href=mailto:a@b.example>mail</a>"
                          << "'<a href=mailto:a@b.example>mail</a>' is not a valid integer value.";
    QTest::newRow("picture") << "1.2.3.<img src='/etc/hostname'>"
                             << "'<img src='/etc/hostname'>' is not a valid integer value.";
    QTest::newRow("entity") << "1.2.3.&lt;&amp;"
                            << "'&lt;&amp;' is not a valid integer value.";
    QTest::newRow("nul") << QString::fromUtf8("1.2.3.4\0x", 9)
                         << QString::fromUtf8("'4\0x' is not a valid integer value.", 35);
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("1.2.3.\u202Eabc")
        << QString::fromUtf8("'\u2068\u202Eabc\u2069' is not a valid integer value.");
    QTest::newRow("stray isolate pop")
        << QString::fromUtf8("1.2.3.\u2069\u202Eabc")
        << QString::fromUtf8("'\u2068\u2068\u2069\u202Eabc\u2069' is not a valid integer value.");
    QTest::newRow("arabic beside numbers")
        << QString::fromUtf8("1.2.3.12 \u0639\u062F\u062F 34")
        << QString::fromUtf8("'\u2068"
                             "12 \u0639\u062F\u062F 34\u2069' is not a valid integer value.");
    QTest::newRow("hebrew") << QString::fromUtf8("1.2.3.\u05D0\u05D1")
                            << QString::fromUtf8(
                                   "'\u2068\u05D0\u05D1\u2069' is not a valid integer value.");
}

void CalculationTest::errorBoxShowsPastedTextExactly() {
    QFETCH(QString, address);
    QFETCH(QString, shown);
    BoxAnswerer answerer(Window);
    PasteAndCalculate(address);
    QCOMPARE(Window->IpaddressEdit->text(), address);
    QTRY_VERIFY(answerer.Seen);
    QCOMPARE(answerer.Seen->format, Qt::PlainText);
    QCOMPARE(answerer.Seen->text, shown);
    QCOMPARE(answerer.Seen->accessibleText, shown);
}

// However long the message, the box and its OK button stay inside the screen's free area, and no
// glyph is cut at either side of the box's text, as the screen shows it.
void CalculationTest::errorBoxFitsTheScreen_data() {
    QTest::addColumn<QString>("fourthPart");
    QTest::newRow("100 kB of short words") << QString("ab ").repeated(34000);
    QTest::newRow("100 kB in one word") << QString("x").repeated(100000);
    QTest::newRow("500 lines") << QString("line\n").repeated(500);
    QTest::newRow("1 MB of short words") << QString("ab ").repeated(340000);
    QTest::newRow("1 MB in one word") << QString("y").repeated(1000000);
    QTest::newRow("3,000 digits") << QString("1234567890").repeated(300);
}

namespace {

// The pixels in the picture's first and last columns nearer to the text's colour than to the
// background, as "x,y" (at most ten): a glyph cut at a side leaves its stroke there. A whole glyph
// may touch a side, but only with the faint edge of its smoothing.
QStringList StrokesAtSides(const QImage& shot, QRgb background, QRgb text) {
    const auto distance = [](QRgb one, QRgb other) {
        return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
               std::abs(qBlue(one) - qBlue(other));
    };
    QStringList strokes;
    for (const int x : {0, shot.width() - 1}) {
        for (int y = 0; y < shot.height() && strokes.size() < 10; ++y) {
            if (distance(shot.pixel(x, y), text) < distance(shot.pixel(x, y), background)) {
                strokes << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
    }
    return strokes;
}

} // namespace

void CalculationTest::errorBoxFitsTheScreen() {
    QFETCH(QString, fourthPart);
    BoxAnswerer answerer(Window);
    answerer.ReadsTextOffScreen = true;
    Window->IpaddressEdit->setText("1.2.3." + fourthPart);
    Window->IpaddressEdit->setFocus();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
    QTRY_VERIFY(answerer.Seen);
    const QRect screen = Window->screen()->availableGeometry();
    QVERIFY2(screen.contains(answerer.Seen->frame),
             qPrintable(QStringLiteral("box %1x%2")
                            .arg(answerer.Seen->frame.width())
                            .arg(answerer.Seen->frame.height())));
    QVERIFY(screen.contains(answerer.Seen->okButtonOnScreen));
    QVERIFY(!answerer.Seen->textOnScreen.isNull());
    const QStringList strokes =
        StrokesAtSides(answerer.Seen->textOnScreen, answerer.Seen->background, answerer.Seen->ink);
    QVERIFY2(strokes.isEmpty(), qPrintable("glyphs cut at " + strokes.join(' ')));
    // What is left of the message reads as the box holds it (the first line of a text of many),
    // but for the breaks in overlong words.
    const QString held = Window->IpaddressEdit->text().mid(QStringLiteral("1.2.3.").size());
    const QString shown = QString(answerer.Seen->text).remove(QChar(0x200B));
    QVERIFY(shown.startsWith("'" + held.left(20)));
    QVERIFY(shown.endsWith(held.right(20) + "' is not a valid integer value."));
}

// The list's data holds every text whole, for screen readers, however long it is.
void CalculationTest::hugeRowsKeepTheirWholeText() {
    const QString firstPart = QString("9").repeated(300000);
    Window->IpaddressEdit->setText(firstPart + ".168.1.10");
    Window->IpaddressEdit->setFocus();
    QTest::keyClick(Window->IpaddressEdit, Qt::Key_Return);
    const Rows rows = ListRows();
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(2).at(1), firstPart + ".168.1.8");
    QCOMPARE(rows.at(8).at(4), firstPart + ".168.1.255");
    const QRect cell = Window->ListView->visualRect(Window->ListView->model()->index(2, 1));
    QTest::mouseClick(Window->ListView->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(ListRows(), rows);
}

void CalculationTest::secondAddressReplacesRows() {
    Calculate("192.168.1.10");
    Calculate("10.0.0.-5");
    const Rows rows = ListRows();
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.at(1),
             (QStringList{"2", "10.0.0.-4", "10.0.0.-3", "255.255.255.254", "10.0.0.-3"}));
    QCOMPARE(rows.at(3), (QStringList{"8", "10.0.0.0", "10.0.0.7", "255.255.255.248", "10.0.0.7"}));
    for (const QStringList& row : rows) {
        QVERIFY2(!row.join(' ').contains("192.168"), qPrintable(row.join(' ')));
    }
}

void CalculationTest::enterStartsFromEveryControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("return in box") << "IpaddressEdit" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter in box")
        << "IpaddressEdit" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("return in list") << "ListView" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter in list")
        << "ListView" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("return on button") << "BitBtn1" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad enter on button")
        << "BitBtn1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void CalculationTest::enterStartsFromEveryControl() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TypeAddress("192.168.1.10");
    auto* target = Window->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ListRows(), Rows192);
}

void CalculationTest::modifiedEnterDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const QList<std::pair<const char*, Qt::KeyboardModifiers>> held = {
        {"shift", Qt::ShiftModifier}, {"ctrl", Qt::ControlModifier}, {"alt", Qt::AltModifier}};
    for (const char* focus : {"IpaddressEdit", "ListView", "BitBtn1"}) {
        for (const auto& [name, modifier] : held) {
            QTest::addRow("%s+return in %s", name, focus)
                << focus << int(Qt::Key_Return) << int(modifier);
            QTest::addRow("%s+keypad enter in %s", name, focus)
                << focus << int(Qt::Key_Enter) << int(modifier | Qt::KeypadModifier);
        }
    }
}

void CalculationTest::modifiedEnterDoesNothing() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TypeAddress("192.168.1.10");
    auto* target = Window->findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(ListRows().isEmpty());
}

void CalculationTest::buttonRunsOnClickAndSpace_data() {
    QTest::addColumn<bool>("useMouse");
    QTest::newRow("mouse click") << true;
    QTest::newRow("space bar") << false;
}

void CalculationTest::buttonRunsOnClickAndSpace() {
    QFETCH(bool, useMouse);
    TypeAddress("192.168.1.10");
    if (useMouse) {
        QTest::mouseClick(Window->BitBtn1, Qt::LeftButton);
    } else {
        Window->BitBtn1->setFocus();
        QTest::keyClick(Window->BitBtn1, Qt::Key_Space);
    }
    QCOMPARE(ListRows(), Rows192);
}

void CalculationTest::escapeDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in box") << "IpaddressEdit";
    QTest::newRow("in list") << "ListView";
    QTest::newRow("on button") << "BitBtn1";
}

void CalculationTest::escapeDoesNothing() {
    QFETCH(QString, focus);
    Calculate("192.168.1.10");
    TypeAddress("10.1.2.3");
    auto* target = Window->findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(Window);
    QVERIFY(Window->isVisible());
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "10.1.2.3");
    QCOMPARE(QApplication::focusWidget(), target);
}

// An address copied with its line break, or with a second line, calculates as its first line.
void CalculationTest::pastedLineBreakKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line feed") << "192.168.1.77\n";
    QTest::newRow("carriage return and line feed") << "192.168.1.77\r\n";
    QTest::newRow("two lines") << "192.168.1.77\n10.0.0.5/24";
}

void CalculationTest::pastedLineBreakKeepsTheFirstLine() {
    QFETCH(QString, pasted);
    PasteAndCalculate(pasted);
    QCOMPARE(Window->IpaddressEdit->text(), "192.168.1.77");
    QCOMPARE(ListRows().at(3),
             (QStringList{"8", "192.168.1.72", "192.168.1.79", "255.255.255.248", "192.168.1.79"}));
}

// Minimised, the window is unmapped for real; restored, it shows what it showed. Only a window
// manager minimises: window_calculation_tests_with_window_manager runs this under one.
void CalculationTest::minimiseAndRestoreKeepRows() {
    if (!WindowManagerRuns()) {
        QSKIP("no window manager on this display");
    }
    Calculate("192.168.1.10");
    QCOMPARE(MapState(Window), XCB_MAP_STATE_VIEWABLE);
    Window->showMinimized();
    QTRY_COMPARE(MapState(Window), XCB_MAP_STATE_UNMAPPED);
    QTest::qWait(200);
    QVERIFY(Window);
    Window->showNormal();
    Window->activateWindow();
    QTRY_COMPARE(MapState(Window), XCB_MAP_STATE_VIEWABLE);
    QVERIFY(QTest::qWaitForWindowExposed(Window));
    QCOMPARE(ListRows(), Rows192);
    QCOMPARE(Window->IpaddressEdit->text(), "192.168.1.10");
}

WINDOW_TEST_MAIN(CalculationTest)

#include "CalculationTest.moc"
