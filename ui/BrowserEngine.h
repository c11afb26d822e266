#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <chrono>

class QWidget;

// What the window asks of the browser engine. The engine lives in a module of its own that the
// window loads only once it is on screen, so that the program starts without it.
// The engine starts in steps that each hold the GUI thread for a while (loading the module,
// starting the engine, making the page); this far apart, keys typed during one step are
// answered before the next.
inline constexpr std::chrono::milliseconds BrowserStartStepPause(20);

class IBrowserEngine {
public:
    virtual ~IBrowserEngine() = default;

    // Why the engine cannot run in this process, as one sentence; empty when it can.
    virtual QString StartProblem() const = 0;

    // A hidden view, child of `parent`, that over the next turns of the event loop gets a page on
    // a private profile, shows itself and opens `startPage`.
    virtual QWidget* OpenPage(const QUrl& startPage, QWidget* parent) = 0;
};

#define IBrowserEngine_iid "example.sorvan.subnetcalc.IBrowserEngine/1"
Q_DECLARE_INTERFACE(IBrowserEngine, IBrowserEngine_iid)
