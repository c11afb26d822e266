/*
 * Keeps the last note it was given and makes screen readers speak it. On Qt 6.8 and later, Say
 * posts an announcement event from the parent window. On older Qt, the constructor installs a
 * factory that presents each TSpokenNote as a read-only, childless notification named by its
 * stored note, and Say reports that object as shown again.
 */
#include "window/SpokenNote.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class TSpokenNoteAccessible : public QAccessibleObject {
public:
    explicit TSpokenNoteAccessible(TSpokenNote* note) : QAccessibleObject(note) {}

    QAccessibleInterface* parent() const override {
        // The window passed to the constructor owns the note, so the notification sits under the
        // window's interface.
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<TSpokenNote*>(object())->Text() : QString();
    }
};

QAccessibleInterface* SpokenNoteAccessible(const QString& className, QObject* object) {
    // Every other class gets null, so Qt goes on to its other factories.
    if (className == QLatin1String(TSpokenNote::staticMetaObject.className())) {
        return new TSpokenNoteAccessible(static_cast<TSpokenNote*>(object));
    }
    return nullptr;
}
#endif

} // namespace

TSpokenNote::TSpokenNote(QWidget* window) : QObject(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(SpokenNoteAccessible);
#endif
}

void TSpokenNote::Say(const QString& note) {
    // Stored before the event, because the older path reads the name back through Text.
    Note = note;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(parent(), note);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
