// The runtime folder the program tidies at its end: only the one Qt falls back on when the session
// names none, made while the program ran, and only while empty. A folder of that name that was
// there before, or that is not Qt's because the session has a runtime folder, is left alone,
// and nothing is said about it.
#include "app/ProcessPrivacy.h"

#include "StateGuards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

class ProcessPrivacyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyQtsOwnRuntimeFolderGoes_data();
    void onlyQtsOwnRuntimeFolderGoes();
    void sessionBusIsTheUsersOrNone_data();
    void sessionBusIsTheUsersOrNone();
};

void ProcessPrivacyTest::onlyQtsOwnRuntimeFolderGoes_data() {
    QTest::addColumn<bool>("sessionHasRuntimeFolder");
    QTest::addColumn<bool>("thereBeforeStart");
    QTest::addColumn<bool>("holdsAFile");
    QTest::addColumn<bool>("removed");
    QTest::newRow("made while running") << false << false << false << true;
    QTest::newRow("made while running, not empty") << false << false << true << false;
    QTest::newRow("there before start") << false << true << false << false;
    QTest::newRow("session has a runtime folder") << true << false << false << false;
}

void ProcessPrivacyTest::onlyQtsOwnRuntimeFolderGoes() {
    QFETCH(bool, sessionHasRuntimeFolder);
    QFETCH(bool, thereBeforeStart);
    QFETCH(bool, holdsAFile);
    QFETCH(bool, removed);
    // Tidying says nothing, whatever there is to tidy.
    QTest::failOnWarning(QRegularExpression("."));
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const TEnvironmentGuard temporaryFolder("TMPDIR", temporary.path().toLocal8Bit());
    const TEnvironmentGuard runtimeFolder(
        "XDG_RUNTIME_DIR",
        sessionHasRuntimeFolder ? temporary.filePath("session").toLocal8Bit() : QByteArray());
    const QString fallback =
        temporary.filePath("runtime-" + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    if (thereBeforeStart) {
        QVERIFY(QDir().mkdir(fallback));
    }
    {
        const TProcessPrivacy privacy;
        QVERIFY(QDir().mkpath(fallback));
        if (holdsAFile) {
            QFile file(fallback + "/socket");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(QFileInfo::exists(fallback), !removed);
}

// The session's bus: the one the session names; else the user's bus at $XDG_RUNTIME_DIR/bus where
// a bus listens there; else none at all ("disabled:"), so that nothing launches one.
void ProcessPrivacyTest::sessionBusIsTheUsersOrNone_data() {
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QString>("atUserBus");
    QTest::addColumn<QString>("used");
    QTest::newRow("named") << QByteArray("unix:path=/run/other") << "socket"
                           << "unix:path=/run/other";
    QTest::newRow("a bus at the user's socket") << QByteArray() << "socket"
                                                << "unix:path=RUNTIME/bus";
    QTest::newRow("named empty, a bus at the socket") << QByteArray("") << "socket"
                                                      << "unix:path=RUNTIME/bus";
    QTest::newRow("a file where the socket would be") << QByteArray() << "file"
                                                      << "disabled:";
    QTest::newRow("nothing there") << QByteArray() << "nothing"
                                   << "disabled:";
    QTest::newRow("no runtime folder") << QByteArray() << "no runtime folder"
                                       << "disabled:";
}

void ProcessPrivacyTest::sessionBusIsTheUsersOrNone() {
    QFETCH(QByteArray, named);
    QFETCH(QString, atUserBus);
    QFETCH(QString, used);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const TEnvironmentGuard bus("DBUS_SESSION_BUS_ADDRESS", named);
    const TEnvironmentGuard runtimeFolder("XDG_RUNTIME_DIR", atUserBus == "no runtime folder"
                                                                 ? QByteArray()
                                                                 : runtime.path().toLocal8Bit());
    QLocalServer listening;
    if (atUserBus == "socket" || atUserBus == "no runtime folder") {
        QVERIFY(listening.listen(runtime.filePath("bus")));
    } else if (atUserBus == "file") {
        QFile file(runtime.filePath("bus"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const TProcessPrivacy privacy;
    QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
             QString(used).replace("RUNTIME", runtime.path()));
}

QTEST_GUILESS_MAIN(ProcessPrivacyTest)

#include "ProcessPrivacyTest.moc"
