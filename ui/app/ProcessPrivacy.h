#pragma once

#include <QString>

// What the program sets up for its own process before Qt starts, and tidies once Qt has started
// and again when it has ended, so that it leaves nothing behind: no session bus launched where
// there is none, no shader cache written by the graphics stack, and no runtime folder that Qt made
// in the temporary folder because the session has none. A signal that ends the program skips the
// last tidying: a runtime folder that Qt made again after starting then stays. Lives in main(),
// around the application object.
class TProcessPrivacy {
public:
    TProcessPrivacy();
    ~TProcessPrivacy();

    // Removes the runtime folder that Qt made while starting, if it is still empty.
    void Tidy() const;

    TProcessPrivacy(const TProcessPrivacy&) = delete;
    TProcessPrivacy& operator=(const TProcessPrivacy&) = delete;

private:
    // The folder Qt falls back on when the session names no runtime folder, if it is not there
    // yet; empty otherwise.
    QString FallbackRuntimeFolder;
};
