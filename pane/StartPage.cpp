#include "pane/StartPage.h"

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
}

QWebEnginePage* TStartPage::createWindow(WebWindowType) {
    return nullptr;
}

QStringList TStartPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}
