// The texts copied from the result list: rows and the table as spreadsheet cells, and the
// copied value named short and plain.
#include "resultlist/ListCopyText.h"

#include <QStandardItemModel>
#include <QtTest>
#include <memory>

class ResultListRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copiedRowsAreSpreadsheetCells_data();
    void copiedRowsAreSpreadsheetCells();
    void copiedValueIsNamedShortAndPlain_data();
    void copiedValueIsNamedShortAndPlain();
};

// A list of two columns and the given rows: enough to show how rows and the table are joined.
std::unique_ptr<QStandardItemModel> TwoColumnList(const QList<QStringList>& rows) {
    // The model starts with no rows and two columns; the header labels become the first line of
    // every table copy.
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({"Size", "Mask"});
    for (const QStringList& row : rows) {
        // Each given row needs at least two strings, since only the first two are read. The model
        // owns the new items.
        model->appendRow({new QStandardItem(row.at(0)), new QStandardItem(row.at(1))});
    }
    // The unique_ptr frees the model, and with it the items, when the test ends.
    return model;
}

void ResultListRulesTest::copiedRowsAreSpreadsheetCells_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("table");
    // Cells are joined by a tab, and each table line, the header first, ends with "\n". A copied
    // row has no line ending.
    QTest::newRow("plain") << QList<QStringList>{{"8", "255.255.255.248"},
                                                 {"16", "255.255.255.240"}}
                           << "8\t255.255.255.248"
                           << "Size\tMask\n8\t255.255.255.248\n16\t255.255.255.240\n";
    // Each tab, "\n" and "\r" inside a value becomes one space, so "c\nd\r\ne" becomes "c d  e"
    // with two spaces.
    QTest::newRow("tab and line breaks inside a value")
        << QList<QStringList>{{"a\tb", "c\nd\r\ne"}} << "a b\tc d  e"
        << "Size\tMask\na b\tc d  e\n";
    QTest::newRow("empty values keep their cells") << QList<QStringList>{{"", ""}} << "\t"
                                                   << "Size\tMask\n\t\n";
    // With no rows, only the header line is copied.
    QTest::newRow("no rows") << QList<QStringList>{} << QString() << "Size\tMask\n";
}

void ResultListRulesTest::copiedRowsAreSpreadsheetCells() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, firstRow);
    QFETCH(QString, table);
    const auto model = TwoColumnList(rows);
    // The first row is checked only when a row exists; the null firstRow of "no rows" is never
    // compared.
    if (!rows.isEmpty()) {
        QCOMPARE(RowCopyText(*model, 0), firstRow);
    }
    QCOMPARE(TableCopyText(*model), table);
}

void ResultListRulesTest::copiedValueIsNamedShortAndPlain_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("note");
    // Forty is the longest value shown whole; the next row adds one character to pass it.
    const QString forty(40, u'x');
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("mask") << "255.255.255.248"
                          << "Copy \"255.255.255.248\""
                          << "255.255.255.248 copied";
    // The caption doubles "&" so that it shows as itself instead of marking a shortcut; the note
    // keeps the value as it is.
    QTest::newRow("ampersand shown as itself") << "a&b.c.d.8"
                                               << "Copy \"a&&b.c.d.8\""
                                               << "a&b.c.d.8 copied";
    // The caption turns the tab into a space, while the note keeps the tab.
    QTest::newRow("tab would start a shortcut") << "a\tb"
                                                << "Copy \"a b\""
                                                << "a\tb copied";
    QTest::newRow("forty characters whole")
        << forty << "Copy \"" + forty + "\"" << forty + " copied";
    // A 41-character value is cut to its first 40 characters plus "…" in both the caption and the
    // note.
    QTest::newRow("longer cut short")
        << forty + "y"
        << "Copy \"" + forty + ellipsis + "\"" << forty + ellipsis + " copied";
    // The emoji's two code units sit at indexes 39 and 40, so a cut after 40 would split it. The
    // expected text keeps 39 characters and drops both halves.
    const QString surrogateAtCut = QString(39, u'x') + QString::fromUtf8("\U0001F600") + "z";
    QTest::newRow("no half character")
        << surrogateAtCut << "Copy \"" + QString(39, u'x') + ellipsis + "\""
        << QString(39, u'x') + ellipsis + " copied";
}

void ResultListRulesTest::copiedValueIsNamedShortAndPlain() {
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QString, note);
    QCOMPARE(ValueCopyCaption(value), caption);
    QCOMPARE(ValueCopiedNote(value), note);
}

QTEST_MAIN(ResultListRulesTest)
#include "ResultListRulesTest.moc"
