#include "ui/ProcessPrivacy.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

// Without a session bus, D-Bus clients in the process (Qt's and the browser engine's) would
// launch one of their own, which writes under HOME and outlives the program. "disabled:" tells
// them that there is none.
void KeepSessionBusClosed() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

// Qt's fallback when XDG_RUNTIME_DIR is not set: runtime-<user> in the temporary folder.
QString QtFallbackRuntimeFolder() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        if (const passwd* user = getpwuid(geteuid())) {
            return QDir::tempPath() + QStringLiteral("/runtime-") +
                   QString::fromLocal8Bit(user->pw_name);
        }
    }
#endif
    return {};
}

} // namespace

TProcessPrivacy::TProcessPrivacy() {
    KeepSessionBusClosed();
    const QString fallback = QtFallbackRuntimeFolder();
    if (!fallback.isEmpty() && !QFileInfo::exists(fallback)) {
        FallbackRuntimeFolder = fallback;
    }
}

TProcessPrivacy::~TProcessPrivacy() {
    Tidy();
}

// Only an empty folder goes: rmdir leaves one that something has put files into. Qt makes the
// folder again should anything need it later.
void TProcessPrivacy::Tidy() const {
    if (!FallbackRuntimeFolder.isEmpty()) {
        QDir().rmdir(FallbackRuntimeFolder);
    }
}
