// The browser pane looks its start page's host up before it starts any engine, tries again on
// its notice's button and when the network comes back. Runs with a name server of the test's own
// (with-own-resolver) and a NetworkManager of its own (with-network-manager-stand-in).
#include "StateGuards.h"
#include "WindowFixture.h"
#include "panehost/BrowserPane.h"
#include "panehost/PaneNotice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <utility>

namespace {

// Qt keeps a name it found for a minute: each test asks for a name of its own.
QString Host() {
    return QString::fromLatin1(QTest::currentTestFunction()).toLower() + ".sorvan.example";
}

QString NotFound() {
    return QStringLiteral("The start page cannot be shown: %1 was not found.").arg(Host());
}

QString Loading() {
    return QStringLiteral("Loading the start page from %1\u2026").arg(Host());
}

// The stand-in resolver's folder: which names exist, which get no answer, what was asked.
class TResolver {
public:
    TResolver() : Folder(qEnvironmentVariable("RESOLVER_DIR")) {}

    bool Runs() const { return !Folder.isEmpty() && QDir(Folder).exists(); }
    void Answer(const QString& name, const QString& address) const {
        Write("answers", name + ' ' + address + '\n');
    }
    void Silence(const QString& name) const { Write("silent", name + '\n'); }
    void Forget() const {
        Write("answers", {});
        Write("silent", {});
    }
    // How often the IPv4 address of `name` was asked for.
    int QuestionsFor(const QString& name) const {
        QFile questions(Folder + "/questions");
        if (!questions.open(QIODevice::ReadOnly)) {
            return 0;
        }
        return QString::fromUtf8(questions.readAll()).split('\n').count(name + " A");
    }

private:
    void Write(const QString& file, const QString& text) const {
        QFile out(Folder + '/' + file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    }

    const QString Folder;
};

// Each text the notice shows, with when it came.
class TNoticeRecord : public QObject {
public:
    explicit TNoticeRecord(const QLabel* text) : Text(text) {
        Clock.start();
        connect(&Poll, &QTimer::timeout, this, [this] { Look(); });
        Poll.start(2);
        Look();
    }

    QList<std::pair<QString, qint64>> Seen;

private:
    void Look() {
        if (Seen.isEmpty() || Seen.last().first != Text->text()) {
            Seen.append({Text->text(), Clock.elapsed()});
        }
    }

    const QLabel* const Text;
    QElapsedTimer Clock;
    QTimer Poll;
};

void SetNetwork(const QString& state) {
    QCOMPARE(QProcess::execute("network-manager-stand-in-state", {state}), 0);
}

} // namespace

class PaneLookupTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void unresolvedNameStartsNoEngine();
    void nameFoundOnTryAgainShowsThePage();
    void aTryIsShownAndStartsOnce();
    void hangingLookupHoldsNothingUp();
    void localhostNeedsNoLookup();
    void proxyStartsTheEngineWithoutLookup_data();
    void proxyStartsTheEngineWithoutLookup();
    void networkReturnTriesOncePerChange();

private:
    void Begin();
    QUrl NamedStartPage(const QString& host = Host()) const;
    void OpenUntilNotice();
    void FocusTryAgain();
    bool PageShows() const;

    TResolver Resolver;
};

// Every test opens a window of its own, on a page named for the stand-in resolver, with the
// network up; the fixture's window goes first.
void PaneLookupTest::Begin() {
    if (!Resolver.Runs()) {
        QSKIP("needs the stand-in resolver of with-own-resolver");
    }
    delete Window;
    Resolver.Forget();
    SetNetwork("online");
    Server = std::make_unique<TPageServer>();
}

QUrl PaneLookupTest::NamedStartPage(const QString& host) const {
    QUrl url = Server->Url("/show.php");
    url.setHost(host);
    return url;
}

void PaneLookupTest::OpenUntilNotice() {
    OpenWindowOn(NamedStartPage());
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->Notice->isVisible(), 15000);
    QCOMPARE(Window->WebBrowser->Notice->Text->text(), NotFound());
}

bool PaneLookupTest::PageShows() const {
    const QWidget* view = Window->WebBrowser->View();
    return view && view->isVisible();
}

void PaneLookupTest::FocusTryAgain() {
    Window->ListView->setFocus();
    PressOnScreen("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Window->WebBrowser->Notice->TryAgain);
}

// A name that does not resolve: the notice says so, and no engine starts, nor is anything
// fetched.
void PaneLookupTest::unresolvedNameStartsNoEngine() {
    Begin();
    OpenUntilNotice();
    QVERIFY(Resolver.QuestionsFor(Host()) >= 1);
    QVERIFY(Window->WebBrowser->Notice->TryAgain->isVisible());
    QTest::qWait(1000);
    QVERIFY(!Window->WebBrowser->View());
    QVERIFY(Server->RequestLines().isEmpty());
    Calculate("192.168.1.10");
    QCOMPARE(ListRows(), Rows192);
}

// Once the name resolves, Try Again starts the engine and the page shows, with the focus.
void PaneLookupTest::nameFoundOnTryAgainShowsThePage() {
    Begin();
    OpenUntilNotice();
    FocusTryAgain();
    Resolver.Answer(Host(), "127.0.0.1");
    PressOnScreen("Return");
    QTRY_VERIFY_WITH_TIMEOUT(PageShows(), 15000);
    QVERIFY(!Window->WebBrowser->Notice->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(Server->CountOf("GET /show.php"), 1, 10000);
    QTRY_VERIFY(Window->WebBrowser->View()->isAncestorOf(QApplication::focusWidget()));
}

// A try that fails at once still says for half a second that it is trying, keeps the focus on
// its button, and a second press meanwhile starts no second try.
void PaneLookupTest::aTryIsShownAndStartsOnce() {
    Begin();
    OpenUntilNotice();
    FocusTryAgain();
    QPushButton* tryAgain = Window->WebBrowser->Notice->TryAgain;
    const int asked = Resolver.QuestionsFor(Host());
    QSignalSpy presses(tryAgain, &QPushButton::clicked);
    TNoticeRecord record(Window->WebBrowser->Notice->Text);
    PressOnScreen("Return");
    PressOnScreen("space");
    QTRY_COMPARE(presses.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(record.Seen.size() >= 3, 10000);
    QCOMPARE(record.Seen[1].first, Loading());
    QCOMPARE(record.Seen[2].first, NotFound());
    QVERIFY2(record.Seen[2].second - record.Seen[1].second >= 450,
             qPrintable(QString::number(record.Seen[2].second - record.Seen[1].second)));
    QCOMPARE(QApplication::focusWidget(), tryAgain);
    QCOMPARE(tryAgain->accessibleDescription(), NotFound());
    QTest::qWait(1000);
    QCOMPARE(record.Seen.size(), 3);
    QCOMPARE(Resolver.QuestionsFor(Host()), asked + 1);
    QVERIFY(!Window->WebBrowser->View());
}

// A name server that never answers: the window answers keys meanwhile, and the notice comes
// once the lookup gives up.
void PaneLookupTest::hangingLookupHoldsNothingUp() {
    Begin();
    Resolver.Silence(Host());
    OpenWindowOn(NamedStartPage());
    QTRY_VERIFY_WITH_TIMEOUT(Resolver.QuestionsFor(Host()) >= 1, 10000);
    Window->IpaddressEdit->setFocus();
    PressOnScreen("1");
    PressOnScreen("0");
    QTRY_COMPARE(Window->IpaddressEdit->text(), "10");
    QVERIFY2(Window->WebBrowser->Notice->isHidden(), "the lookup ended before the keys came");
    QTRY_VERIFY_WITH_TIMEOUT(Window->WebBrowser->Notice->isVisible(), 15000);
    QCOMPARE(Window->WebBrowser->Notice->Text->text(), NotFound());
    QVERIFY(!Window->WebBrowser->View());
}

// The resolver knows no localhost here: a lookup of it would fail, and be seen.
void PaneLookupTest::localhostNeedsNoLookup() {
    Begin();
    OpenWindowOn(NamedStartPage("localhost"));
    WaitForPage();
    QCOMPARE(Resolver.QuestionsFor("localhost"), 0);
    QVERIFY(Window->WebBrowser->Notice->isHidden());
}

// A proxy resolves names itself: the engine starts at once and fetches the page through it,
// whichever variable, in either case, names the proxy. (The engine reads its own switches, the
// other way to name one, only as it first starts: the checks of the real program use them.)
void PaneLookupTest::proxyStartsTheEngineWithoutLookup_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("http_proxy") << QByteArray("http_proxy");
    QTest::newRow("ALL_PROXY") << QByteArray("ALL_PROXY");
}

void PaneLookupTest::proxyStartsTheEngineWithoutLookup() {
    Begin();
    QFETCH(QByteArray, variable);
    const TEnvironmentGuard proxy(variable.constData(),
                                  Server->Url("/").toString(QUrl::StripTrailingSlash).toUtf8());
    OpenWindowOn(NamedStartPage());
    QTRY_VERIFY_WITH_TIMEOUT(PageShows(), 15000);
    const QByteArray proxied = "GET " + NamedStartPage().toEncoded();
    QTRY_COMPARE_WITH_TIMEOUT(Server->CountOf(proxied), 1, 10000);
    QCOMPARE(Resolver.QuestionsFor(Host()), 0);
}

// While the notice shows that the name was not found, the network's return makes the pane try
// again by itself, once each time it comes back; the page shows once the name resolves.
void PaneLookupTest::networkReturnTriesOncePerChange() {
    Begin();
    SetNetwork("offline");
    OpenUntilNotice();
    for (int change = 1; change <= 2; ++change) {
        const int asked = Resolver.QuestionsFor(Host());
        SetNetwork("online");
        QTRY_COMPARE_WITH_TIMEOUT(Resolver.QuestionsFor(Host()), asked + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Window->WebBrowser->Notice->Text->text(), NotFound(), 10000);
        QTest::qWait(1500);
        QCOMPARE(Resolver.QuestionsFor(Host()), asked + 1);
        // Going offline tries nothing.
        SetNetwork("offline");
        QTest::qWait(1000);
        QCOMPARE(Resolver.QuestionsFor(Host()), asked + 1);
    }
    Resolver.Answer(Host(), "127.0.0.1");
    SetNetwork("online");
    QTRY_VERIFY_WITH_TIMEOUT(PageShows(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(Server->CountOf("GET /show.php"), 1, 10000);
}

WINDOW_TEST_MAIN(PaneLookupTest)

#include "PaneLookupTest.moc"
