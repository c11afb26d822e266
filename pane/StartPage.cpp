#include "StartPage.h"

#include <QAuthenticator>
#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// After a click, the engine hands a link whose scheme it does not know (mailto:, ssh:, ...) to
// the desktop, which starts another program on the page's say-so. The page may neither read nor
// write the clipboard through the settings' own switches.
void KeepLinksAndClipboardInPane(QWebEngineSettings* settings) {
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
}

// A click also lets a script copy or cut onto the user's clipboard with execCommand, whatever
// the settings say; and a drag out of the page hands its text or pictures to the window and the
// desktop, a picture through a temporary file. Every frame gets an execCommand that refuses copy
// and cut, and a listener that cancels every drag before the page's own see it; both are in
// place before any script of the page's own runs.
constexpr char KeepDataInPage[] = R"(
(() => {
    addEventListener('dragstart', event => event.preventDefault(), true);
    const run = Document.prototype.execCommand;
    Object.defineProperty(Document.prototype, 'execCommand', {
        value: function (command, ...rest) {
            const copyOrCut = /^\s*(copy|cut)\s*$/i.test(String(command));
            return copyOrCut ? false : run.call(this, command, ...rest);
        },
        writable: false,
        configurable: false,
    });
})();
)";

// What a start page has no use for, and would only cost memory or reach out further: 3D and
// accelerated canvases, plugins and the PDF viewer, icons fetched for the page, URLs dropped onto
// the pane, and WebRTC on any but the public interface.
void LeaveOutWhatThePaneNeverUses(QWebEngineSettings* settings) {
    for (const auto unused :
         {QWebEngineSettings::WebGLEnabled, QWebEngineSettings::Accelerated2dCanvasEnabled,
          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::PdfViewerEnabled,
          QWebEngineSettings::AutoLoadIconsForPage, QWebEngineSettings::TouchIconsEnabled,
          QWebEngineSettings::NavigateOnDropEnabled}) {
        settings->setAttribute(unused, false);
    }
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

QWebEngineScript DataKeeper() {
    QWebEngineScript script;
    script.setName(QStringLiteral("keep-data-in-page"));
    script.setSourceCode(QString::fromLatin1(KeepDataInPage));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace

// The profile is the page's child: it is deleted after the page's own destructor has run, as
// the engine requires.
TStartPage::TStartPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    profile->setParent(this);
    KeepLinksAndClipboardInPane(settings());
    LeaveOutWhatThePaneNeverUses(settings());
    scripts().insert(DataKeeper());
    DenyEveryPermission();
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    // An empty authenticator cancels the request.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) {
                *authenticator = QAuthenticator();
            });
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
}

// Qt 6.8 asks through QWebEnginePermission; before that, through feature permissions.
void TStartPage::DenyEveryPermission() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    connect(this, &QWebEnginePage::permissionRequested, this,
            [](QWebEnginePermission permission) { permission.deny(); });
#else
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
#endif
}

QWebEnginePage* TStartPage::createWindow(WebWindowType) {
    return nullptr;
}

QStringList TStartPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}

void TStartPage::javaScriptAlert(const QUrl&, const QString&) {}

// Also asked before the page unloads: the answer keeps the page, and nothing waits on it.
bool TStartPage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool TStartPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
    return false;
}

// By default each message goes to the program's standard error: a page logging in a loop would
// fill the disk behind it, or block the window on a stalled reader.
void TStartPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                          const QString&) {}
