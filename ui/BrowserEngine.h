#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

class QWidget;

// What the window asks of the browser engine. The engine lives in a module of its own that the
// window loads only once it is on screen, so that the program starts without it.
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
