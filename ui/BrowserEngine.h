#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <chrono>
#include <functional>

class QWidget;

// What the window asks of the browser engine. The engine lives in a module of its own that the
// window loads only once it is on screen, so that the program starts without it.
// The engine starts in steps that each hold the GUI thread for a while (loading the module,
// starting the engine, making the page); this far apart, keys typed during one step are
// answered before the next.
inline constexpr std::chrono::milliseconds BrowserStartStepPause(20);

// Why the start page cannot be shown.
struct TPageProblem {
    enum class Kind {
        HostNotFound,
        ConnectionRefused,
        ConnectionLost,
        NoAnswer,
        HttpError,
        PageEnded,
        Unreachable,
    };
    Kind kind = Kind::Unreachable;
    // The host that was asked for the page.
    QString host;
    // For an HTTP error, the server's status code.
    int httpStatus = 0;
};

// What the view tells its host about its page, on the GUI thread, for every load.
struct TPageWatch {
    // A page is shown: the start page, or an error page that its server sent.
    std::function<void()> shown;
    // The start page cannot be shown, and the view has nothing of the server's to show.
    std::function<void(const TPageProblem&)> failed;
};

class IBrowserEngine {
public:
    virtual ~IBrowserEngine() = default;

    // Why the engine cannot run in this process, as one sentence; empty when it can.
    virtual QString StartProblem() const = 0;

    // A hidden view, child of `parent`, that over the next turns of the event loop gets a page on
    // a private profile, shows itself and opens `startPage`, telling `watch` how each load ends.
    virtual QWidget* OpenPage(const QUrl& startPage, QWidget* parent, TPageWatch watch) = 0;

    // Opens `startPage` again in a view that OpenPage made, as after a problem.
    virtual void OpenAgain(QWidget* view, const QUrl& startPage) = 0;
};

#define IBrowserEngine_iid "example.sorvan.subnetcalc.IBrowserEngine/2"
Q_DECLARE_INTERFACE(IBrowserEngine, IBrowserEngine_iid)
