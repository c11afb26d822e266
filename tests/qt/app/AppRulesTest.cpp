// The application's rules: the error boxes' title and text, and which of Qt's start-up messages
// are dropped.
#include "app/ApplicationTitle.h"
#include "app/ErrorBoxText.h"
#include "app/PlatformFailure.h"
#include "app/StartupMessages.h"

#include <QStringList>
#include <QtTest>

// A data-driven Qt test: each slot whose name ends in _data fills a table, and Qt Test then runs
// the slot of the same name without that ending once per row, with QFETCH reading the row's
// columns by name and type.
class AppRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleComesFromProgramName_data();
    void titleComesFromProgramName();
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void errorTextIsolatesQuotedDirection_data();
    void errorTextIsolatesQuotedDirection();
    void engineStartNoticesAloneAreDropped();
    void platformFailureSaysWhy_data();
    void platformFailureSaysWhy();
};

// The rows show the title rule. Take the text after the last slash, cut it at its first dot, keep
// its first character as it is and lower the rest. So "/a/IPCalc.tar.gz" gives "IPCalc", then
// "Ipcalc". A dot in a folder name is never reached, and a leading dot leaves nothing.
void AppRulesTest::titleComesFromProgramName_data() {
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/subnetcalc"
                           << "subnetcalc";
    QTest::newRow("cut at first dot") << "/opt/x/Sub.Net"
                                      << "Sub";
    QTest::newRow("later letters lowered") << "ABC"
                                           << "Abc";
    // Forward slashes split this Windows path, so the drive and folders fall away before the cut
    // at ".exe".
    QTest::newRow("windows program") << "C:/Program Files/Sorvan/SubnetCalc.exe"
                                     << "Subnetcalc";
    QTest::newRow("two dots") << "/a/IPCalc.tar.gz"
                              << "Ipcalc";
    QTest::newRow("dotted folder") << "/home/x.y/Tool"
                                   << "Tool";
    QTest::newRow("first kept as is") << "/bin/sUBNET"
                                      << "subnet";
    QTest::newRow("starts with dot") << "/bin/.hidden"
                                     << "";
    QTest::newRow("non-ascii") << QString::fromUtf8("/bin/ÉCLAIR") << QString::fromUtf8("Éclair");
    QTest::newRow("empty") << ""
                           << "";
}

void AppRulesTest::titleComesFromProgramName() {
    QFETCH(QString, programPath);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(programPath), title);
}

// A full stop is added only when the last character's code sorts after '.' (U+002E). "a/" ends in
// U+002F and gains one, while "'", "-", "!", a space and "." itself sort at or before it and are
// left as they are. An empty message stays empty.
void AppRulesTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'abc' is not a valid integer value"
                            << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "error 5"
                           << "error 5.";
    QTest::newRow("quote sorts before dot") << "'5/24'"
                                            << "'5/24'";
    QTest::newRow("slash sorts after dot") << "a/"
                                           << "a/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("hyphen sorts before dot") << "x-"
                                             << "x-";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("space") << "trailing "
                           << "trailing ";
    QTest::newRow("non-ascii") << QString::fromUtf8("網路") << QString::fromUtf8("網路.");
    QTest::newRow("empty") << ""
                           << "";
}

void AppRulesTest::errorTextEndsWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// The quoted part is isolated when it holds right-to-left text of any strong class (Hebrew,
// Arabic letters), Arabic-Indic digits or any direction control, numbers beside it or not; any
// isolate marks it holds are balanced first. Left-to-right text and messages without a quoted
// part are left alone.
void AppRulesTest::errorTextIsolatesQuotedDirection_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The quoted value is followed by this tail in every generated row, and the expected text
    // gains the tail's full stop.
    const QString tail = QStringLiteral("' is not a valid integer value");
    const QString isolated = tail + ".";
    auto quoted = [&](const char* text) { return "'" + QString::fromUtf8(text) + tail; };
    // The expected form wraps the quoted text in a first-strong isolate (U+2068) and a pop
    // directional isolate (U+2069), inside the apostrophes.
    auto shownIsolated = [&](const char* text) {
        return "'\u2068" + QString::fromUtf8(text) + "\u2069" + isolated;
    };
    // Every row here must come back isolated. The strings are UTF-8 char arrays, decoded by
    // QString::fromUtf8 in the helpers.
    const char* const turning[][2] = {
        {"hebrew beside numbers", "12 \u05E9\u05DC\u05D5\u05DD 34"},
        {"arabic letters beside numbers", "12 \u0639\u062F\u062F 34"},
        {"arabic-indic digits", "\u0661\u0662"},
        {"right-to-left mark", "5\u200F"},
        {"right-to-left embedding", "\u202Babc"},
        {"right-to-left override", "\u202Eabc"},
        {"left-to-right embedding", "\u202Aabc"},
        {"left-to-right override", "\u202Dabc"},
        {"pop directional formatting", "abc\u202C"},
        {"first strong isolate", "\u2068abc\u2069"},
        {"right-to-left isolate", "\u2067abc\u2069"},
        {"left-to-right isolate", "\u2066abc\u2069"},
    };
    for (const auto& [name, text] : turning) {
        QTest::newRow(name) << quoted(text) << shownIsolated(text);
    }
    // Three isolates are opened and none closed. Three pops are expected to be appended before the
    // wrapping pop, so the wrapper closes only its own isolate.
    QTest::newRow("unclosed isolates")
        << quoted("\u2067\u2066\u2068a") << shownIsolated("\u2067\u2066\u2068a\u2069\u2069\u2069");
    // Two pops come before any isolate, so each unmatched pop gets an isolate opened in front of
    // the text, and the wrapper adds a third. The override U+202E is left inside as written.
    QTest::newRow("stray pops") << quoted("\u2069\u2069\u202Ea")
                                << "'\u2068\u2068\u2068" +
                                       QString::fromUtf8("\u2069\u2069\u202Ea") + "\u2069" +
                                       isolated;
    // The first pop closes its own isolate and only the second is stray, so one extra isolate is
    // opened ahead of the wrapping one.
    QTest::newRow("pop after its isolate")
        << quoted("\u2067a\u2069\u2069")
        << "'\u2068\u2068" + QString::fromUtf8("\u2067a\u2069\u2069") + "\u2069" + isolated;
    QTest::newRow("left-to-right only") << quoted("12 abc") << quoted("12 abc") + ".";
    // Right-to-left letters outside the apostrophes do not count: only the quoted part is
    // inspected.
    QTest::newRow("right-to-left outside the quotes") << "\u05D0 'abc' \u05D1"
                                                      << "\u05D0 'abc' \u05D1.";
    // A lone apostrophe makes no quoted part, so nothing is wrapped and only the full stop is
    // added.
    QTest::newRow("one apostrophe")
        << QString::fromUtf8("'\u05D0") << QString::fromUtf8("'\u05D0.");
    // The message ends in an apostrophe, which sorts before '.', so no full stop follows the
    // isolate.
    QTest::newRow("quoted part at the end")
        << QString::fromUtf8("x '\u05D0'") << QString::fromUtf8("x '\u2068\u05D0\u2069'");
    // The quoted part runs from the first apostrophe to the last, so the middle apostrophe ends up
    // inside the isolate.
    QTest::newRow("first and last apostrophes")
        << QString::fromUtf8("a'b'\u05D0'c") << QString::fromUtf8("a'\u2068b'\u05D0\u2069'c.");
}

void AppRulesTest::errorTextIsolatesQuotedDirection() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

namespace {

// A QtMessageHandler is a plain function pointer with no context, so messages reach the test
// through this namespace-level list.
QStringList PassedOn;

void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    PassedOn << message;
}

} // namespace

// The engine's start notices go nowhere; every other message, even one that begins like
// them or names the engine, goes on as it came.
void AppRulesTest::engineStartNoticesAloneAreDropped() {
    // RecordMessage is installed first, so that whatever DropEngineStartNotices passes on lands in
    // PassedOn. The framework's own handler is kept to be put back afterwards.
    const QtMessageHandler testHandler = qInstallMessageHandler(RecordMessage);
    DropEngineStartNotices();
    // This and the next three warnings are the notices expected to vanish. None of them may appear
    // in PassedOn.
    qWarning("Qt WebEngine seems to be initialized from a plugin. Please set "
             "Qt::AA_ShareOpenGLContexts using QCoreApplication::setAttribute and "
             "QSGRendererInterface::OpenGLRhi using QQuickWindow::setGraphicsApi before "
             "constructing QGuiApplication.");
    qWarning("Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is "
             "created.");
    qWarning("No suitable graphics backend found");
    qWarning("The following paths were searched for Qt WebEngine dictionaries:\n"
             "  /usr/share/hunspell-bdic/\nbut could not find it.\n"
             "Spellchecking can not be enabled.\n");
    // This names the engine but is not a start notice, so it must pass.
    qWarning("Qt WebEngine failed to start");
    // This is only the start of a dropped notice. It must still pass, so matching takes more than
    // a shared prefix.
    qWarning("No suitable");
    qCritical("a critical message");
    // Putting back the framework's handler lets QCOMPARE's own failure report reach the test log.
    qInstallMessageHandler(testHandler);
    QCOMPARE(PassedOn,
             (QStringList{"Qt WebEngine failed to start", "No suitable", "a critical message"}));
}

using Said = QList<TQtMessage>;
// Registering the list as a metatype lets QTest::addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(Said)

// What Qt says as its platform plugin fails to start, as Qt 6.4 words it, and the one reason the
// program gives for it.
void AppRulesTest::platformFailureSaysWhy_data() {
    QTest::addColumn<Said>("said");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("why");
    // The fatal message that ends every failed start. Its list of available plugins is quoted back
    // when the requested plugin is unknown.
    const TQtMessage failed{QtFatalMsg, "default",
                            "This application failed to start because no Qt platform plugin could "
                            "be initialized. Reinstalling the application may fix this "
                            "problem.\n\nAvailable platform plugins are: minimal, xcb, eglfs.\n"};
    // Noise that appears before the real cause. It must never be taken as the reason.
    const TQtMessage runtimeNote{QtWarningMsg, "default",
                                 "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                                 "'/tmp/runtime-root'"};
    // The plugin's name inside the quotes is where the name comes from when nothing was requested.
    const auto notLoaded = [](const char* plugin) {
        return TQtMessage{
            QtCriticalMsg, "qt.qpa.plugin",
            QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even "
                           "though it was found.")
                .arg(plugin)};
    };
    const auto notFound = [](const char* plugin) {
        return TQtMessage{
            QtWarningMsg, "qt.qpa.plugin",
            QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(plugin)};
    };
    const QString noDisplay = "no X11 or Wayland display could be reached.";
    // Nothing was requested, so "xcb" is taken from the load failure. A failed display connection
    // becomes the shared no-display reason.
    QTest::newRow("no X server") << Said{{QtWarningMsg, "qt.qpa.xcb",
                                          "could not connect to display :97"},
                                         notLoaded("xcb"),
                                         failed}
                                 << "" << noDisplay;
    QTest::newRow("no compositor")
        << Said{runtimeNote,
                {QtCriticalMsg, "default",
                 "Failed to create wl_display (No such file or directory)"},
                notLoaded("wayland"),
                failed}
        << "wayland" << noDisplay;
    // An unknown plugin's reason repeats the list from the fatal message.
    QTest::newRow("unknown plugin")
        << Said{notFound("nosuchplugin"), failed} << "nosuchplugin"
        << "Qt's platform plugin \"nosuchplugin\" is not installed (installed: minimal, xcb, "
           "eglfs).";
    // For wayland, the list is replaced by the package that provides it.
    QTest::newRow("Wayland's plugin missing")
        << Said{notFound("wayland"), failed} << "wayland"
        << "Qt's platform plugin \"wayland\" is not installed; it comes with the package "
           "qt6-wayland.";
    // No load message names the plugin, so the requested name is used. The fatal text becomes the
    // reason, and its '!' gets no full stop.
    QTest::newRow("a plugin that fails")
        << Said{runtimeNote, {QtFatalMsg, "default", "Could not find DRM device!"}} << "eglfs"
        << "Qt's platform plugin \"eglfs\" failed to start: Could not find DRM device!";
    // The name is cut at the colon of the requested "linuxfb:fb=/dev/none". The first warning
    // gives the reason with its leading ": " dropped and a full stop added. The later "Failed to
    // initialize screen" is not chosen.
    QTest::newRow("a plugin without a screen")
        << Said{{QtWarningMsg, "default",
                 ": Failed to open framebuffer /dev/none (No such file or directory)"},
                {QtWarningMsg, "default", "linuxfb: Failed to initialize screen"}}
        << "linuxfb:fb=/dev/none"
        << "Qt's platform plugin \"linuxfb\" failed to start: Failed to open framebuffer "
           "/dev/none (No such file or directory).";
    // The warning in the plugin's own category, qt.qpa.vnc, supplies the reason.
    QTest::newRow("a plugin found that fails")
        << Said{{QtWarningMsg, "qt.qpa.vnc", "the port is taken"}, notLoaded("vnc"), failed} << ""
        << "Qt's platform plugin \"vnc\" failed to start: the port is taken.";
    // With only the fatal message, neither a name nor a cause is given.
    QTest::newRow("no word of why") << Said{failed} << ""
                                    << "Qt's platform plugin failed to start: Qt gave no reason.";
}

void AppRulesTest::platformFailureSaysWhy() {
    QFETCH(Said, said);
    QFETCH(QString, requested);
    QFETCH(QString, why);
    QCOMPARE(PlatformFailure(said, requested), why);
}

// The generated main builds the application object and runs every private slot in declaration
// order.
QTEST_MAIN(AppRulesTest)
#include "AppRulesTest.moc"
