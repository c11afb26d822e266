#include "app/ProcessPrivacy.h"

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

// The browser engine probes OpenGL, and Qt's and Mesa's shader caches would be written to the
// user's folders. Set before Qt starts: from Qt 6.7 on, loading the engine makes an OpenGL
// context at once.
void KeepShaderCachesInMemory() {
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("__GL_SHADER_DISK_CACHE", "0");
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
    KeepShaderCachesInMemory();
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
