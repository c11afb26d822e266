#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

// What the window asks of the browser engine. The engine lives in a module of its own that the
// window loads only once it is on screen, so that the program starts without it.
//
// The contract, for both sides:
// - Every call comes on the GUI thread, and every callback of a TPageWatch is made there.
// - OpenPage returns at once with a hidden view. The view is ready when it shows itself: the host
//   waits for the view's Show event and only then hands it the keyboard focus.
// - The view's host owns the view: deleting it ends its page, and no watch is told anything after.
// - IBrowserEngine_iid names this version of the interface. Any change to what a declaration here
//   means, or to its layout (a member, an argument, an enumerator), takes a new version, so that
//   a module built against another one is refused rather than called.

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
