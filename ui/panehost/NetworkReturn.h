#pragma once

#include <QObject>
#include <functional>

// Tells when the system reports that the network has come back, once for each time it does.
// It asks NetworkManager, through Qt's backend for it, and only once it is first asked to watch:
// the backend costs memory that a pane showing its page has no use for. Where NetworkManager
// does not run, no backend here can report a change, and it never tells anything.
class TNetworkReturn : public QObject {
    Q_OBJECT

public:
    explicit TNetworkReturn(QObject* parent);

    // From now on, `returned` is called each time the network comes back, until Stop().
    void Watch(std::function<void()> returned);
    void Stop();

private:
    void Connect();

    std::function<void()> Returned;
    bool Connected = false;
};
