#pragma once

#include "BrowserEngine.h"

#include <QObject>

// The browser engine as the window's module: Qt WebEngine and Qt Quick are linked here and
// nowhere else.
class TBrowserEngineModule : public QObject, public IBrowserEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IBrowserEngine_iid)
    Q_INTERFACES(IBrowserEngine)

public:
    TBrowserEngineModule();

    QString StartProblem() const override;
    QWidget* OpenPage(const QUrl& startPage, QWidget* parent, TPageWatch watch) override;
    void OpenAgain(QWidget* view, const QUrl& startPage) override;
};
