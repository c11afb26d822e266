#pragma once

#include <QApplication>
#include <QString>

class THeldKeys;

// The application object: sets up the window font's substitutes and owns the error handler
// that every event handler's exceptions end in.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The program file's name as the error boxes' title.
    static QString Title();

    // Shows the error's message, as plain text, in a modal box with the critical icon and one
    // OK button, once no key is held (so after the release of the Enter that brought it about).
    // A message too long for the screen loses its middle, so that the box and its button stay
    // on screen.
    static void HandleException(const QString& message);

private:
    THeldKeys* const HeldKeys;
};
