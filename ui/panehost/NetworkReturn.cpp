#include "panehost/NetworkReturn.h"

#include <QNetworkInformation>

namespace {

// Qt's other backend on Linux, GLib's, loads without NetworkManager too, but is never told
// when a default route comes or goes: it would cost memory and report nothing.
constexpr char16_t ReportingBackend[] = u"networkmanager";

bool IsOnline(QNetworkInformation::Reachability reachability) {
    return reachability == QNetworkInformation::Reachability::Online;
}

} // namespace

TNetworkReturn::TNetworkReturn(QObject* parent) : QObject(parent) {}

void TNetworkReturn::Watch(std::function<void()> returned) {
    Returned = std::move(returned);
    if (!Connected) {
        Connect();
    }
}

void TNetworkReturn::Stop() {
    Returned = nullptr;
}

// The backend reports every change of reachability; the network has come back when it turns
// online from anything else.
void TNetworkReturn::Connect() {
    if (!QNetworkInformation::loadBackendByName(ReportingBackend)) {
        return;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    Connected = true;
    auto wasOnline = std::make_shared<bool>(IsOnline(information->reachability()));
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this, wasOnline](QNetworkInformation::Reachability reachability) {
                const bool online = IsOnline(reachability);
                const bool cameBack = online && !*wasOnline;
                *wasOnline = online;
                if (cameBack && Returned) {
                    Returned();
                }
            });
}
