#pragma once

#include "BrowserEngine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class TBrowserPane;
class TNetworkReturn;

// Gets the start page into the pane, and tries again when asked to or when the network comes
// back. A try first looks the page's host up where the engine would have to (see
// StartPageHost.h), and starts the engine only once the name resolves: a page that cannot be had
// costs no engine. While a try runs no other starts, and one that fails at once still shows that
// it tried for a moment.
class TPageOpener : public QObject {
    Q_OBJECT

public:
    TPageOpener(TBrowserPane* pane, const QUrl& startPage);

    void Try();
    // From now on no report of the engine's reaches the pane: called before its view is deleted.
    void StopListening();

private:
    void OpenOnceFound();
    void Open();
    void StartEngine();
    TPageWatch Watch();
    void Settle(std::function<void()> show, bool atOnce);
    void Shown();
    void Failed(const TPageProblem& problem);

    TBrowserPane* const Pane;
    const QUrl StartPage;
    IBrowserEngine* Engine = nullptr;
    TNetworkReturn* const NetworkReturn;
    std::shared_ptr<bool> Listening = std::make_shared<bool>(true);
    bool Trying = false;
    // Whether the pane says that the running try is under way.
    bool ShowsTry = false;
    QElapsedTimer TryClock;
    QTimer PendingOutcome;
    std::function<void()> Outcome;
};
