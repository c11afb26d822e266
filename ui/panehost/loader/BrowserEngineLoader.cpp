/*
 * Locates the browser engine's module relative to the program's folder and loads it as a Qt
 * plugin. Each way loading can fail becomes a std::runtime_error whose one sentence names the
 * module path.
 */
#include "BrowserEngineLoader.h"

#include "BrowserEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <stdexcept>

namespace {

// One sentence, however the reason that Qt gives ends.
[[noreturn]] void FailToStart(const QString& reason) {
    QString sentence = QStringLiteral("The browser pane cannot start because its module ") + reason;
    // Trailing periods from Qt's error text are dropped, so the sentence ends with exactly one.
    while (sentence.endsWith(u'.')) {
        sentence.chop(1);
    }
    throw std::runtime_error((sentence + u'.').toStdString());
}

} // namespace

QString BrowserEngineModulePath() {
    // cleanPath folds the "/.." step, so the path no longer passes through the program's own
    // folder.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" BROWSER_ENGINE_MODULE));
}

IBrowserEngine& LoadBrowserEngine(const QString& modulePath) {
    if (!QFileInfo::exists(modulePath)) {
        FailToStart(QStringLiteral("%1 is missing").arg(modulePath));
    }
    QPluginLoader loader(modulePath);
    QObject* module = loader.instance();
    if (!module) {
        FailToStart(QStringLiteral("%1 does not load: %2").arg(modulePath, loader.errorString()));
    }
    // Fails unless the plugin's root object implements IBrowserEngine.
    auto* engine = qobject_cast<IBrowserEngine*>(module);
    if (!engine) {
        FailToStart(QStringLiteral("%1 is not this program's browser engine").arg(modulePath));
    }
    return *engine;
}
