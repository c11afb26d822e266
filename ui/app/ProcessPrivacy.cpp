#include "app/ProcessPrivacy.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Where the session's bus is the user's bus at $XDG_RUNTIME_DIR/bus, as systemd starts it, the
// variable may be unset: every client in the process (Qt's accessibility and portals, the
// browser engine's) is told that socket. Only without any session bus, D-Bus clients would launch
// one of their own, which writes under HOME and outlives the program: "disabled:" tells them
// that there is none.
void UseSessionBusOrNone() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray userBus = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat socketStatus {};
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
        stat(userBus.constData(), &socketStatus) == 0 && S_ISSOCK(socketStatus.st_mode)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + userBus);
        return;
    }
#endif
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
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
    UseSessionBusOrNone();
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
