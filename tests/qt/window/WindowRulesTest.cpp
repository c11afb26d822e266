// The address box's rule for what is pasted or typed into it: its first line.
#include "window/FirstLineOnly.h"

#include <QtTest>

// KeepFirstLineOfInsert returns the kept text and moves the cursor it is given, which the test
// checks after the call.
class WindowRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insertKeepsItsFirstLine_data();
    void insertKeepsItsFirstLine();
};

// The box's text just after an insert, with the cursor after the inserted part.
void WindowRulesTest::insertKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    // With the cursor at the end, the break and everything after it go, so a 13-character text
    // with its cursor at 13 keeps 12 characters and the cursor moves back to 12.
    QTest::newRow("line feed") << "192.168.1.77\n" << 13 << "192.168.1.77" << 12;
    QTest::newRow("carriage return and line feed") << "192.168.1.77\r\n"
                                                   << 14 << "192.168.1.77" << 12;
    QTest::newRow("two lines") << "192.168.1.77\n10.0.0.1" << 21 << "192.168.1.77" << 12;
    QTest::newRow("carriage return alone") << "1.2.3.4\r5" << 9 << "1.2.3.4" << 7;
    // The adjacent literals make "abx\nyc": an insert of "x\ny" after "ab" ends at 5, the part of
    // the insert after its break goes, and the text after the cursor stays, giving "abxc" with the
    // cursor at 3 behind the kept "x".
    QTest::newRow("into the middle") << "ab"
                                        "x\ny"
                                        "c"
                                     << 5 << "abxc" << 3;
    QTest::newRow("line separator") << QString::fromUtf8("1.2.3.4\u2028x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("paragraph separator")
        << QString::fromUtf8("1.2.3.4\u2029x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("next line") << QString::fromUtf8("1.2.3.4\u0085x") << 9 << "1.2.3.4" << 7;
    QTest::newRow("vertical tab and form feed") << "1.2.3.4\v\fx" << 10 << "1.2.3.4" << 7;
    QTest::newRow("tab stays") << "1.2.3.4\tx" << 9 << "1.2.3.4\tx" << 9;
    QTest::newRow("no line break") << "192.168.1.10" << 5 << "192.168.1.10" << 5;
    QTest::newRow("only a line break") << "\n" << 1 << "" << 0;
    // With the cursor before the break, the text from the break on still goes, and the cursor is
    // left at 2, the end of what is kept.
    QTest::newRow("cursor before the break") << "ab\ncd" << 1 << "ab" << 2;
}

void WindowRulesTest::insertKeepsItsFirstLine() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    QCOMPARE(KeepFirstLineOfInsert(text, cursor), kept);
    QCOMPARE(cursor, keptCursor);
}

QTEST_MAIN(WindowRulesTest)
#include "WindowRulesTest.moc"
