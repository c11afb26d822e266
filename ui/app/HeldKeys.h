#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <functional>

// The keys held down in the program, watched over every key event it gets. A message that a key
// press brought about waits for that key's release: a screen reader that echoes keys as they
// come then speaks the key first and the message after it, instead of cutting the message off.
class THeldKeys : public QObject {
public:
    explicit THeldKeys(QObject* application);

    // Runs `action` once no key is held: at once if none is, else from the event loop after the
    // last release, or once the program stops being active, since its releases then go elsewhere.
    void AfterRelease(std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunWaiting();

    QSet<quint32> Held;
    QList<std::function<void()>> Waiting;
};
