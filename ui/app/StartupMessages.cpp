#include "app/StartupMessages.h"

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

struct THeldMessage {
    QtMsgType type;
    QString message;
    QByteArray category;
};

struct TGateState {
    const char* line;
    QtMessageHandler handlerBefore;
    QList<THeldMessage> held;
};
std::optional<TGateState> OpenGate;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", OpenGate->line);
        std::fflush(stderr);
        // Nothing has started that needs ending: no abort, no core file.
        std::_Exit(1);
    }
    OpenGate->held.append({type, message, QByteArray(context.category)});
}

} // namespace

void DropEngineStartNotices() {
    HandlerBeforeFilter = qInstallMessageHandler(FilterEngineStartNotices);
}

TPlatformStartGate::TPlatformStartGate(const char* line) {
    OpenGate.emplace(TGateState{line, nullptr, {}});
    OpenGate->handlerBefore = qInstallMessageHandler(HoldOrFail);
}

TPlatformStartGate::~TPlatformStartGate() {
    qInstallMessageHandler(OpenGate->handlerBefore);
    for (const THeldMessage& held : OpenGate->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
    OpenGate.reset();
}
