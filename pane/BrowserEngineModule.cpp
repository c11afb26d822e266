#include "BrowserEngineModule.h"

#include "ClipboardGuard.h"
#include "NoDialogs.h"
#include "PageWatch.h"
#include "PrivateProfile.h"
#include "StartPage.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineView>
#include <chrono>
#include <unistd.h>

namespace {

// The engine starts in steps that each hold the GUI thread for a while (starting the engine,
// making the page); this far apart, keys typed during one step are answered before the next.
constexpr std::chrono::milliseconds BrowserStartStepPause(20);

// Chromium ends the whole process, calculator and all, when it finds itself running as root
// with its sandbox on; the program never turns the sandbox off itself.
bool SandboxRefusesThisUser() {
    const bool root = getuid() == 0 || geteuid() == 0;
    // The program hands Qt no arguments of its own: the engine's switches come from here alone.
    const bool sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
                            qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                                .contains(QLatin1String("--no-sandbox"));
    return root && !sandboxOff;
}

// Set before any view exists. Qt Quick's software scene graph draws the view like any other widget,
// so the window keeps composing in software and is never re-created for OpenGL; the engine then
// composites in software too, and needs no OpenGL context shared with the application.
void ComposeInSoftware() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt WebEngine 6.4 reads the shared OpenGL context's format, unchecked, to log it as info
    // when it starts; loaded after the application object, it has no such context.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

// The start page is one small page: V8 interprets its scripts rather than compiling them to
// machine code, which spares the renderer the compiler's memory and writable code pages.
// WebAssembly needs the compiler, and V8 warns on standard error unless it is left out too. The
// engine reads its switches from this variable, quotes and all, once, as its first profile is
// made; the user's own switches stay.
void RunScriptsWithoutCompiler() {
    const QByteArray own = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            (own + R"( --js-flags="--jitless --no-expose-wasm")").trimmed());
}

} // namespace

TBrowserEngineModule::TBrowserEngineModule() {
    ComposeInSoftware();
    RunScriptsWithoutCompiler();
}

QString TBrowserEngineModule::StartProblem() const {
    if (SandboxRefusesThisUser()) {
        return QStringLiteral("The browser pane cannot start because its web engine refuses to "
                              "run as root.");
    }
    return {};
}

// Starting the engine (the first profile) and making the page each hold the GUI thread for a
// while; they run apart, so that keys and paints are served in between.
QWidget* TBrowserEngineModule::OpenPage(const QUrl& startPage, QWidget* parent, TPageWatch watch) {
    auto* view = new QWebEngineView(parent);
    // The view's menu offers to save, print and inspect the page: windows of their own.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    RefuseDialogsOf(view);
    GuardClipboardFrom(view);
    // Hidden until it has its page: a view shown without one makes a default page of its own.
    view->hide();
    QTimer::singleShot(BrowserStartStepPause, view, [view, startPage, watch] {
        QWebEngineProfile* profile = NewPrivateProfile(view);
        QTimer::singleShot(BrowserStartStepPause, view, [view, profile, startPage, watch] {
            auto* page = new TStartPage(profile, view);
            WatchPage(page, watch);
            view->setPage(page);
            view->show();
            view->load(startPage);
        });
    });
    return view;
}

void TBrowserEngineModule::OpenAgain(QWidget* view, const QUrl& startPage) {
    if (auto* webView = qobject_cast<QWebEngineView*>(view)) {
        webView->load(startPage);
    }
}
