#include "panehost/PageOpener.h"

#include "BrowserEngineLoader.h"
#include "panehost/BrowserPane.h"
#include "panehost/NetworkReturn.h"
#include "panehost/StartPageHost.h"

#include <QHostInfo>
#include <chrono>
#include <exception>

namespace {

// Loading the engine's module and opening its page each hold the GUI thread for a while; this
// far apart, keys typed during one are answered before the other.
constexpr std::chrono::milliseconds BrowserStartStepPause(20);
// A try that fails at once still says for this long that it is trying, so that it is seen.
constexpr std::chrono::milliseconds ShortestShownTry(500);

// Problems that can mend themselves once the network is back; an error page of the server's or
// a page that ended cannot.
bool IsNetworkProblem(const TPageProblem& problem) {
    using Kind = TPageProblem::Kind;
    return problem.kind != Kind::HttpError && problem.kind != Kind::PageEnded;
}

bool Resolved(const QHostInfo& info) {
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
}

} // namespace

TPageOpener::TPageOpener(TBrowserPane* pane, const QUrl& startPage)
    : QObject(pane), Pane(pane), StartPage(startPage), NetworkReturn(new TNetworkReturn(this)) {
    PendingOutcome.setSingleShot(true);
    connect(&PendingOutcome, &QTimer::timeout, this, [this] { Outcome(); });
}

void TPageOpener::Try() {
    if (Trying) {
        return;
    }
    Trying = true;
    TryClock.start();
    ShowsTry = Pane->ShowTrying(StartPage.host(), [this] { Try(); });
    OpenOnceFound();
}

void TPageOpener::StopListening() {
    *Listening = false;
    PendingOutcome.stop();
    NetworkReturn->Stop();
}

// The lookup runs on a thread of Qt's; the window goes on meanwhile, however long it takes.
void TPageOpener::OpenOnceFound() {
    if (!StartPageNeedsLookup(StartPage)) {
        Open();
        return;
    }
    QHostInfo::lookupHost(StartPage.host(), this, [this](const QHostInfo& info) {
        if (Resolved(info)) {
            Open();
        } else {
            Failed({TPageProblem::Kind::HostNotFound, StartPage.host(), 0});
        }
    });
}

void TPageOpener::Open() {
    if (Engine) {
        Engine->OpenAgain(Pane->View(), StartPage);
        return;
    }
    try {
        StartEngine();
    } catch (const std::exception& error) {
        Trying = false;
        Pane->ShowStartFailure(QString::fromUtf8(error.what()));
    }
}

void TPageOpener::StartEngine() {
    IBrowserEngine& engine = LoadBrowserEngine(BrowserEngineModulePath());
    if (const QString problem = engine.StartProblem(); !problem.isEmpty()) {
        throw std::runtime_error(problem.toStdString());
    }
    Engine = &engine;
    QTimer::singleShot(BrowserStartStepPause, this,
                       [this] { Pane->Embed(Engine->OpenPage(StartPage, Pane, Watch())); });
}

// The engine keeps the watch as long as its view lives; once the pane stops listening, what it
// still reports goes nowhere.
TPageWatch TPageOpener::Watch() {
    const std::shared_ptr<bool> listening = Listening;
    return {[this, listening] {
                if (*listening) {
                    Shown();
                }
            },
            [this, listening](const TPageProblem& problem) {
                if (*listening) {
                    Failed(problem);
                }
            }};
}

// A later outcome replaces one still waiting to be shown.
void TPageOpener::Settle(std::function<void()> show, bool atOnce) {
    PendingOutcome.stop();
    Outcome = [this, show = std::move(show)] {
        Trying = false;
        show();
    };
    const auto shownFor = std::chrono::milliseconds(TryClock.isValid() ? TryClock.elapsed() : 0);
    if (atOnce || !ShowsTry || shownFor >= ShortestShownTry) {
        Outcome();
    } else {
        PendingOutcome.start(ShortestShownTry - shownFor);
    }
}

void TPageOpener::Shown() {
    NetworkReturn->Stop();
    Settle([this] { Pane->ShowPage(); }, true);
}

void TPageOpener::Failed(const TPageProblem& problem) {
    if (IsNetworkProblem(problem)) {
        NetworkReturn->Watch([this] { Try(); });
    } else {
        NetworkReturn->Stop();
    }
    Settle([this, problem] { Pane->ShowProblem(problem, [this] { Try(); }); }, false);
}
