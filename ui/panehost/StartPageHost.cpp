#include "panehost/StartPageHost.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QtGlobal>
#include <algorithm>

namespace {

// The variables that curl, libproxy and Chromium read a proxy from, in either case.
constexpr const char* ProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy",
                                          "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"};
// The engine's own switches that send its requests through a proxy.
constexpr const char* EngineProxySwitches[] = {"--proxy-server", "--proxy-pac-url",
                                               "--proxy-auto-detect"};

bool ProxyInEnvironment() {
    return std::any_of(std::begin(ProxyVariables), std::end(ProxyVariables), [](const char* name) {
        return !qEnvironmentVariable(name).trimmed().isEmpty();
    });
}

bool ProxyInEngineSwitches() {
    const QString switches = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    return std::any_of(
        std::begin(EngineProxySwitches), std::end(EngineProxySwitches),
        [&switches](const char* name) { return switches.contains(QLatin1String(name)); });
}

// The desktop's own settings, read through libproxy, which reads GSettings. Without a runtime
// folder there is no desktop session to have such settings, and GLib would make a cache folder
// in HOME for the settings' backend instead.
bool ProxyInSystemSettings(const QUrl& startPage) {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return false;
    }
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(startPage));
    return std::any_of(proxies.begin(), proxies.end(), [](const QNetworkProxy& proxy) {
        return proxy.type() != QNetworkProxy::NoProxy &&
               proxy.type() != QNetworkProxy::DefaultProxy;
    });
}

bool IsLocalOrAddress(const QString& host) {
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive) ||
           !QHostAddress(host).isNull();
}

} // namespace

bool StartPageNeedsLookup(const QUrl& startPage) {
    return !IsLocalOrAddress(startPage.host()) && !ProxyInEnvironment() &&
           !ProxyInEngineSwitches() && !ProxyInSystemSettings(startPage);
}
