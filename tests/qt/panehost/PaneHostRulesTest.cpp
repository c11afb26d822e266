// What the pane's notice says of each problem with the start page.
#include "panehost/PaneNoticeText.h"

#include <QtTest>

class PaneHostRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paneNoticeSaysWhatHappened_data();
    void paneNoticeSaysWhatHappened();
};

// Each row pairs one problem kind with the notice expected for it. Only the HttpError row passes a
// nonzero status, 503, which the notice quotes; the others pass 0. The last row uses a null host,
// and the notice then names "its server" instead.
void PaneHostRulesTest::paneNoticeSaysWhatHappened_data() {
    using Kind = TPageProblem::Kind;
    // The kind travels as an int, which QTest can store in a column, and is cast back to
    // TPageProblem::Kind when the row is run.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("notice");
    const QString host = "www.sorvan.example";
    QTest::newRow("not found") << int(Kind::HostNotFound) << host << 0
                               << "The start page cannot be shown: www.sorvan.example was not "
                                  "found.";
    QTest::newRow("refused") << int(Kind::ConnectionRefused) << host << 0
                             << "The start page cannot be shown: www.sorvan.example refused the "
                                "connection.";
    QTest::newRow("lost") << int(Kind::ConnectionLost) << host << 0
                          << "The start page cannot be shown: www.sorvan.example closed the "
                             "connection without sending it.";
    QTest::newRow("no answer") << int(Kind::NoAnswer) << host << 0
                               << "The start page cannot be shown: www.sorvan.example did not "
                                  "answer in time.";
    QTest::newRow("http error") << int(Kind::HttpError) << host << 503
                                << "The start page cannot be shown: www.sorvan.example answered "
                                   "with error 503.";
    QTest::newRow("page ended") << int(Kind::PageEnded) << host << 0
                                << "The start page cannot be shown: the page from "
                                   "www.sorvan.example stopped unexpectedly.";
    QTest::newRow("unreachable") << int(Kind::Unreachable) << host << 0
                                 << "The start page cannot be shown: www.sorvan.example could not "
                                    "be reached.";
    QTest::newRow("no host") << int(Kind::Unreachable) << QString() << 0
                             << "The start page cannot be shown: its server could not be reached.";
}

void PaneHostRulesTest::paneNoticeSaysWhatHappened() {
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(int, httpStatus);
    QFETCH(QString, notice);
    // The braces fill TPageProblem in the order kind, host, status, and the whole notice must
    // match character for character.
    QCOMPARE(PaneNoticeText({TPageProblem::Kind(kind), host, httpStatus}), notice);
}

QTEST_MAIN(PaneHostRulesTest)
#include "PaneHostRulesTest.moc"
