#pragma once

// Messages that Qt and its browser engine print on their own, kept off the user's terminal where
// they tell the user nothing.

// Drops the notices that Qt WebEngine prints every time it is loaded the way this program loads
// it, as a module once the window is up: that it was initialised from a plugin (or, from Qt 6.8,
// that it wanted OpenGL contexts shared before the application started), that it found no
// graphics backend (the page is drawn in software on purpose), and, from Qt 6.8, where it looked
// for spell-check dictionaries (the pane never checks spelling). Every other message goes
// on to the handler that was there before.
void DropEngineStartNotices();

// Held back while the application object starts, so that a platform that cannot start says so in
// one line rather than in Qt's several. If the platform's start fails, or it starts with no
// screen, prints `lineStart` and why (see PlatformFailure.h) to standard error and ends the
// process with status 1, instead of Qt's abort; once the application object stands, the held
// messages go on as they came. Only one gate is open at a time.
class TPlatformStartGate {
public:
    explicit TPlatformStartGate(const char* lineStart);
    ~TPlatformStartGate();

    TPlatformStartGate(const TPlatformStartGate&) = delete;
    TPlatformStartGate& operator=(const TPlatformStartGate&) = delete;
};
