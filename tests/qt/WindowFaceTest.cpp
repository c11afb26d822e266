// The window's face is the design's Ming face where it is installed, else the first of its
// stand-ins that is: MingLiU, PMingLiU, then the free "AR PL UMing TW". No machine here has the
// first three, so each row has fontconfig read the free face's file under other names, and asks a
// fresh process, which reads the fonts anew, which face the window gets.
#include "appearance/WindowFont.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

constexpr char PrintFaceOption[] = "--print-window-face";

// What the window's face resolves to in this process.
int PrintWindowFace(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    InstallWindowFontSubstitutes();
    std::fputs(QFontInfo(WindowFont(96)).family().toUtf8().constData(), stdout);
    return 0;
}

// A fontconfig setup of the system's fonts alone, with a cache of its own, in which each face
// named on the left of a "from=to" pair is read as the one on the right.
QString FontSetup(const QString& cacheFolder, const QStringList& renamed) {
    QString setup = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                   "<dir>/usr/share/fonts</dir>\n<cachedir>%1</cachedir>\n")
                        .arg(cacheFolder.toHtmlEscaped());
    for (const QString& pair : renamed) {
        const QStringList names = pair.split(u'=');
        setup += QStringLiteral("<match target=\"scan\"><test name=\"family\"><string>%1</string>"
                                "</test><edit name=\"family\" mode=\"assign_replace\"><string>%2"
                                "</string></edit></match>\n")
                     .arg(names.at(0).toHtmlEscaped(), names.at(1).toHtmlEscaped());
    }
    return setup + QStringLiteral("</fontconfig>\n");
}

} // namespace

class WindowFaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstInstalledFaceIsTaken_data();
    void firstInstalledFaceIsTaken();
};

void WindowFaceTest::firstInstalledFaceIsTaken_data() {
    QTest::addColumn<QStringList>("renamed");
    QTest::addColumn<QString>("face");
    const QString design = QString::fromUtf8(WindowFontFamily);
    QTest::newRow("the design's face") << QStringList{"AR PL UMing TW=" + design} << design;
    QTest::newRow("MingLiU") << QStringList{"AR PL UMing TW=MingLiU"} << "MingLiU";
    QTest::newRow("PMingLiU") << QStringList{"AR PL UMing TW=PMingLiU"} << "PMingLiU";
    QTest::newRow("MingLiU before PMingLiU")
        << QStringList{"AR PL UMing TW=PMingLiU", "AR PL UMing CN=MingLiU"} << "MingLiU";
    QTest::newRow("none of them") << QStringList{} << "AR PL UMing TW";
}

void WindowFaceTest::firstInstalledFaceIsTaken() {
    QFETCH(QStringList, renamed);
    QFETCH(QString, face);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile setup(folder.filePath("fonts.conf"));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write(FontSetup(folder.filePath("cache"), renamed).toUtf8());
    setup.close();

    QProcess asked;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", setup.fileName());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    asked.setProcessEnvironment(environment);
    asked.start(QCoreApplication::applicationFilePath(), {PrintFaceOption});
    QVERIFY(asked.waitForFinished(60000));
    QVERIFY2(asked.exitCode() == 0, asked.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(asked.readAllStandardOutput()), face);
}

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], PrintFaceOption) == 0) {
        return PrintWindowFace(argc, argv);
    }
    const QGuiApplication application(argc, argv);
    WindowFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowFaceTest.moc"
