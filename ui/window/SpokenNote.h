#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A short note for screen-reader users about something that happened where the focus is not,
// such as the result list being filled while the focus stays in the address box. Saying it
// neither moves the focus nor changes anything on screen.
//
// Where Qt has announcements (6.8 on), the note is announced from `window`. Before that, the
// note is the name of an accessible notification object that is shown anew each time: over
// AT-SPI, a notification that becomes showing is read out.
class TSpokenNote : public QObject {
    Q_OBJECT

public:
    explicit TSpokenNote(QWidget* window);

    void Say(const QString& note);
    QString Text() const { return Note; }

private:
    QString Note;
};
