#include "app/StartupMessages.h"

#include "app/PlatformFailure.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// How each notice begins: the plugin notice as Qt 6.4 words it, then as Qt 6.8 does; the graphics
// backend; and Qt 6.8's list of the folders searched for dictionaries, one message of many lines.
constexpr const char* EngineStartNotices[] = {
    "Qt WebEngine seems to be initialized from a plugin.",
    "Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created.",
    "No suitable graphics backend found",
    "The following paths were searched for Qt WebEngine dictionaries:",
};

// A message handler is a plain function: what it passes messages on to, and the open gate's
// state, can only live here.
QtMessageHandler HandlerBeforeFilter = nullptr;

bool IsEngineStartNotice(const QString& message) {
    for (const char* notice : EngineStartNotices) {
        if (message.startsWith(QLatin1String(notice))) {
            return true;
        }
    }
    return false;
}

void FilterEngineStartNotices(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (!IsEngineStartNotice(message)) {
        HandlerBeforeFilter(type, context, message);
    }
}

struct TGateState {
    const char* lineStart;
    QtMessageHandler handlerBefore;
    QList<TQtMessage> held;
};
std::optional<TGateState> OpenGate;

// Says why in one line, from what Qt said; nothing has started that needs ending: no abort, no
// core file.
[[noreturn]] void FailToStart() {
    const QString why = PlatformFailure(OpenGate->held, qEnvironmentVariable("QT_QPA_PLATFORM"));
    std::fprintf(stderr, "%s%s\n", OpenGate->lineStart, why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    OpenGate->held.append({type, QString::fromLatin1(context.category), message});
    if (type == QtFatalMsg) {
        FailToStart();
    }
}

} // namespace

void DropEngineStartNotices() {
    HandlerBeforeFilter = qInstallMessageHandler(FilterEngineStartNotices);
}

TPlatformStartGate::TPlatformStartGate(const char* lineStart) {
    OpenGate.emplace(TGateState{lineStart, nullptr, {}});
    OpenGate->handlerBefore = qInstallMessageHandler(HoldOrFail);
}

// A plugin may start and find no screen (the frame buffer's, without its device): no window
// could open on it.
TPlatformStartGate::~TPlatformStartGate() {
    if (QGuiApplication::instance() && !QGuiApplication::primaryScreen()) {
        FailToStart();
    }
    qInstallMessageHandler(OpenGate->handlerBefore);
    for (const TQtMessage& held : OpenGate->held) {
        const QByteArray category = held.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(held.type, context, held.text);
    }
    OpenGate.reset();
}
