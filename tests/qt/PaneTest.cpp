// The browser engine's module as the window loads it: what its page may and may not do.
#include "BrowserEngine.h"
#include "BrowserEngineLoader.h"
#include "NetworkErrorKind.h"
#include "PageServer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>

class PaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pageUsesPrivateProfile();
    void pagePermissionsAreDenied();
    void pageGetsWhatItNeedsAndNoMore();
    void downloadsAreRefused();
    void loginIsNotGiven();
    void untrustedCertificateIsRefused();
    void pageOpensNoWindows_data();
    void pageOpensNoWindows();
    void loadsEndAsTheWatchIsTold_data();
    void loadsEndAsTheWatchIsTold();
    void endedPageIsToldAndOpensAgain();
    void networkErrorsHaveTheirKind_data();
    void networkErrorsHaveTheirKind();

private:
    QWebEngineView* Open(const QUrl& page, TPageWatch watch = {[] {}, [](const TPageProblem&) {}});

    std::unique_ptr<QWidget> Host;
};

void PaneTest::init() {
    Host = std::make_unique<QWidget>();
    Host->resize(400, 200);
    Host->show();
    QVERIFY(QTest::qWaitForWindowExposed(Host.get()));
}

void PaneTest::cleanup() {
    Host.reset();
}

// The view as the pane gets it, once it has shown itself with its page.
QWebEngineView* PaneTest::Open(const QUrl& page, TPageWatch watch) {
    IBrowserEngine& engine = LoadBrowserEngine(BrowserEngineModulePath());
    auto* view = qobject_cast<QWebEngineView*>(engine.OpenPage(page, Host.get(), std::move(watch)));
    view->resize(Host->size());
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 10000)) {
        qFatal("the view never showed itself");
    }
    return view;
}

void PaneTest::pageUsesPrivateProfile() {
    TPageServer server;
    QWebEngineView* view = Open(server.Url("/show.php"));
    QWebEngineProfile* profile = view->page()->profile();
    QVERIFY(profile->isOffTheRecord());
    QVERIFY(profile != QWebEngineProfile::defaultProfile());
    QCOMPARE(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    QCOMPARE(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
}

void PaneTest::pagePermissionsAreDenied() {
    TPageServer asking("<html><body><script>"
                       "Notification.requestPermission().then(p => { document.title = p; });"
                       "</script></body></html>");
    QWebEngineView* view = Open(asking.Url("/ask.html"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), "denied", 10000);
}

// The page runs its scripts without V8's compiler, which leaves WebAssembly out; it gets no
// plugins or PDF viewer, and no icon is fetched for it. Its own script still runs.
void PaneTest::pageGetsWhatItNeedsAndNoMore() {
    TPageServer server("<html><head><link rel='icon' href='/icon.png'></head><body><script>"
                       "document.title = [typeof WebAssembly, navigator.plugins.length,"
                       "                  navigator.pdfViewerEnabled].join(' ');"
                       "</script></body></html>");
    QWebEngineView* view = Open(server.Url("/show.php"));
    QTRY_VERIFY_WITH_TIMEOUT(!view->title().isEmpty() && view->title() != view->url().toString(),
                             10000);
    QTest::qWait(500);
    QCOMPARE(server.CountOf("GET /icon.png"), 0);
    QCOMPARE(server.CountOf("GET /favicon.ico"), 0);
    QCOMPARE(view->title(), "undefined 0 false");
}

void PaneTest::downloadsAreRefused() {
    TPageServer file("0123456789", "application/octet-stream");
    QWebEngineView* view = Open(QUrl("about:blank"));
    std::optional<QWebEngineDownloadRequest::DownloadState> stateAfterPane;
    connect(view->page()->profile(), &QWebEngineProfile::downloadRequested, this,
            [&](QWebEngineDownloadRequest* download) { stateAfterPane = download->state(); });
    view->load(file.Url("/file.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(stateAfterPane.has_value(), 10000);
    QCOMPARE(*stateAfterPane, QWebEngineDownloadRequest::DownloadCancelled);
}

// A page that asks for a login is answered with none: the server never sees credentials, and
// the page is the server's refusal.
void PaneTest::loginIsNotGiven() {
    TPageServer server("<html><head><title>logged in</title></head></html>");
    server.AskForLogin();
    QWebEngineView* view = Open(server.Url("/private.html"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), "refused", 10000);
    QVERIFY(server.CountOf("GET /private.html") >= 1);
    QCOMPARE(server.RequestsWithCredentials(), 0);
}

namespace {

// A web server on 127.0.0.1 over TLS, with a certificate it made itself, which nothing trusts.
// It counts the requests that reach it through a finished handshake.
class TUntrustedServer : public QObject {
public:
    TUntrustedServer() {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                  "-subj", "/CN=127.0.0.1", "-keyout", Folder.filePath("key.pem"),
                                  "-out", Folder.filePath("certificate.pem")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            qFatal("openssl made no certificate");
        }
        QFile key(Folder.filePath("key.pem"));
        if (!key.open(QIODevice::ReadOnly)) {
            qFatal("openssl's key cannot be read");
        }
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(
            QSslCertificate::fromPath(Folder.filePath("certificate.pem")).value(0));
        configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        Server.setSslConfiguration(configuration);
        if (!Server.listen(QHostAddress::LocalHost)) {
            qFatal("test web server cannot listen on 127.0.0.1");
        }
        connect(&Server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            }
        });
    }

    QUrl Url() const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(Server.serverPort()));
    }
    int Requests = 0;

private:
    void Answer(QTcpSocket* socket) {
        if (!socket->readAll().contains("\r\n\r\n")) {
            return;
        }
        ++Requests;
        const QByteArray page = "<html><head><title>trusted</title></head></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    QTemporaryDir Folder;
    QSslServer Server;
};

} // namespace

// A page whose certificate nobody vouches for is not shown: the engine ends the handshake, and
// no request reaches the server.
void PaneTest::untrustedCertificateIsRefused() {
    TUntrustedServer server;
    QWebEngineView* view = Open(QUrl("about:blank"));
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    view->load(server.Url());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    QCOMPARE(finished.front().front().toBool(), false);
    QVERIFY(view->title() != "trusted");
    QCOMPARE(server.Requests, 0);
}

namespace {

// Records every window shown besides the ones already there (Made), and closes at once those
// that appear on screen (Caught): a dialog that blocks in a nested event loop is ended too.
class NewWindowCatcher : public QObject {
public:
    NewWindowCatcher() : Known(QApplication::topLevelWidgets()) {
        QApplication::instance()->installEventFilter(this);
        Poll.setInterval(50);
        connect(&Poll, &QTimer::timeout, this, [this] { Catch(); });
        Poll.start();
    }

    QStringList Made;
    QStringList Caught;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            !Known.contains(widget)) {
            Made << QString::fromLatin1(widget->metaObject()->className());
        }
        return false;
    }

private:
    void Catch() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const bool onScreen =
                widget->isVisible() && !widget->testAttribute(Qt::WA_DontShowOnScreen);
            if (onScreen && !Known.contains(widget)) {
                Caught << QString::fromLatin1(widget->metaObject()->className());
                widget->close();
            }
        }
    }

    const QWidgetList Known;
    QTimer Poll;
};

} // namespace

// Each page tries to open something of its own when clicked, then titles itself "tried".
// The engine makes its colour picker itself before the pane can refuse it, so that one may be
// made, though never shown on screen; the others are refused before any window is made.
void PaneTest::pageOpensNoWindows_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("mayBeMade");
    QTest::newRow("window.open") << QByteArray("window.open('about:blank', '_blank');") << false;
    QTest::newRow("file chooser") << QByteArray("document.getElementById('f').click();") << false;
    QTest::newRow("colour chooser") << QByteArray("document.getElementById('c').click();") << true;
    QTest::newRow("print") << QByteArray("window.print();") << false;
}

void PaneTest::pageOpensNoWindows() {
    QFETCH(QByteArray, script);
    QFETCH(bool, mayBeMade);
    TPageServer server("<html><body style='margin:0'><input type=file id=f><input type=color id=c>"
                       "<div id=d style='position:fixed;inset:0'></div><script>"
                       "document.getElementById('d').onclick = () => {" +
                       script + " document.title = 'tried'; };</script></body></html>");
    QWebEngineView* view = Open(server.Url("/page.html"));
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(10000));
    NewWindowCatcher catcher;
    const int pagesBefore = int(QApplication::instance()->findChildren<QWebEnginePage*>().size() +
                                Host->findChildren<QWebEnginePage*>().size());

    // Real clicks, so that the page acts on a user gesture; the page may drop those that come
    // before its first frame.
    QTRY_VERIFY(view->focusProxy());
    bool tried = false;
    for (int click = 0; click < 20 && !tried; ++click) {
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        tried = QTest::qWaitFor([view] { return view->title() == "tried"; }, 500);
    }
    QCOMPARE(view->title(), "tried");
    QTest::qWait(1000);
    QCOMPARE(catcher.Caught, QStringList());
    if (!mayBeMade) {
        QCOMPARE(catcher.Made, QStringList());
    }
    QCOMPARE(int(QApplication::instance()->findChildren<QWebEnginePage*>().size() +
                 Host->findChildren<QWebEnginePage*>().size()),
             pagesBefore);
}

namespace {

// How the view's loads ended, as its watch was told.
struct TWatchRecord {
    int shown = 0;
    QList<TPageProblem> problems;

    TPageWatch Watch() {
        return {[this] { ++shown; }, [this](const TPageProblem& problem) { problems << problem; }};
    }
    bool Ended() const { return shown + problems.size() > 0; }
};

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// Each network error the engine reports for a page it cannot load, as the notice tells it; those
// a test server cannot bring about quickly (a connection that times out) among them.
void PaneTest::networkErrorsHaveTheirKind_data() {
    using Kind = TPageProblem::Kind;
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    const std::pair<int, Kind> errors[] = {
        {-105, Kind::HostNotFound},   {-137, Kind::HostNotFound},   {-102, Kind::ConnectionRefused},
        {-100, Kind::ConnectionLost}, {-101, Kind::ConnectionLost}, {-103, Kind::ConnectionLost},
        {-324, Kind::ConnectionLost}, {-7, Kind::NoAnswer},         {-118, Kind::NoAnswer},
        {-106, Kind::Unreachable},    {-109, Kind::Unreachable},    {-2, Kind::Unreachable}};
    for (const auto& [code, kind] : errors) {
        QTest::addRow("%d", code) << code << int(kind);
    }
}

void PaneTest::networkErrorsHaveTheirKind() {
    QFETCH(int, code);
    QFETCH(int, kind);
    QCOMPARE(int(KindOfNetworkError(code)), kind);
}

// A load tells the watch once how it ended: with a page of the server's, even an error page the
// server sent, or with the reason nothing of the server's can be shown.
void PaneTest::loadsEndAsTheWatchIsTold_data() {
    using Kind = TPageProblem::Kind;
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("httpStatus");
    const QByteArray page = "<html><body>busy</body></html>";
    QTest::newRow("page") << QByteArray("200 OK") << page << QString() << true << 0 << "" << 0;
    QTest::newRow("503 with a page of its own")
        << QByteArray("503 Service Unavailable") << page << QString() << true << 0 << "" << 0;
    QTest::newRow("503 with an empty body")
        << QByteArray("503 Service Unavailable") << QByteArray() << QString() << false
        << int(Kind::HttpError) << "127.0.0.1" << 503;
    QTest::newRow("404 with an empty body")
        << QByteArray("404 Not Found") << QByteArray() << QString() << false << int(Kind::HttpError)
        << "127.0.0.1" << 404;
    QTest::newRow("a name that does not resolve")
        << QByteArray() << QByteArray() << "http://www.sorvan.invalid/show.php" << false
        << int(Kind::HostNotFound) << "www.sorvan.invalid" << 0;
    QTest::newRow("a closed port")
        << QByteArray() << QByteArray()
        << QStringLiteral("http://127.0.0.1:%1/show.php").arg(ClosedPort()) << false
        << int(Kind::ConnectionRefused) << "127.0.0.1" << 0;
    QTest::newRow("a server that hangs up")
        << QByteArray("hang up") << QByteArray() << QString() << false << int(Kind::ConnectionLost)
        << "127.0.0.1" << 0;
}

void PaneTest::loadsEndAsTheWatchIsTold() {
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, page);
    QFETCH(QString, address);
    QFETCH(bool, shown);
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(int, httpStatus);
    TPageServer server;
    if (status == "hang up") {
        server.HangUp();
    } else {
        server.Answer(status, page);
    }
    TWatchRecord record;
    Open(address.isEmpty() ? server.Url("/show.php") : QUrl(address), record.Watch());
    QTRY_VERIFY_WITH_TIMEOUT(record.Ended(), 15000);
    QTest::qWait(300);
    QCOMPARE(record.shown, shown ? 1 : 0);
    QCOMPARE(record.problems.size(), shown ? 0 : 1);
    if (!shown) {
        QCOMPARE(int(record.problems.front().kind), kind);
        QCOMPARE(record.problems.front().host, host);
        QCOMPARE(record.problems.front().httpStatus, httpStatus);
    }
}

// A page whose renderer ends is told as ended, and opening it again brings it back.
void PaneTest::endedPageIsToldAndOpensAgain() {
    TPageServer server("<html><head><title>back</title></head></html>");
    TWatchRecord record;
    IBrowserEngine& engine = LoadBrowserEngine(BrowserEngineModulePath());
    QWebEngineView* view = Open(server.Url("/show.php"), record.Watch());
    QTRY_COMPARE_WITH_TIMEOUT(record.shown, 1, 10000);
    const qint64 renderer = view->page()->renderProcessPid();
    QVERIFY(renderer > 0);
    QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
    QTRY_COMPARE_WITH_TIMEOUT(record.problems.size(), 1, 10000);
    QCOMPARE(int(record.problems.front().kind), int(TPageProblem::Kind::PageEnded));
    QCOMPARE(record.problems.front().host, "127.0.0.1");

    engine.OpenAgain(view, server.Url("/again.php"));
    QTRY_COMPARE_WITH_TIMEOUT(record.shown, 2, 10000);
    QCOMPARE(view->title(), "back");
    QCOMPARE(server.CountOf("GET /again.php"), 1);
}

QTEST_MAIN(PaneTest)
#include "PaneTest.moc"
