#include "pane/StartPage.h"

#include <QAuthenticator>
#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>

// The profile is the page's child: it is deleted after the page's own destructor has run, as
// the engine requires.
TStartPage::TStartPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    profile->setParent(this);
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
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
