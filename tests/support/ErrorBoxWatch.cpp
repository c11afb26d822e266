/*
 * Watches for message boxes during a window test. A BoxAnswerer, parented to the application,
 * polls every 20 ms for a visible modal QMessageBox and records what it shows into Seen, including
 * its colours, its accessible label and, when ReadsTextOffScreen is set, its drawn text. It then
 * presses OK, or rejects the box when there is no OK button. UnexpectedBoxStop filters the
 * application's events and calls qFatal when a message box is shown while no direct child of the
 * application bears BoxAnswerer::Name.
 */
#include "ErrorBoxWatch.h"

#include "ScreenPixels.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

namespace {

// Returns the first static-text child with a non-empty accessible name, the label a screen reader
// would read, or an empty string when there is none.
QString AccessibleLabelText(QWidget* box) {
    QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; boxInterface && i < boxInterface->childCount(); ++i) {
        QAccessibleInterface* child = boxInterface->child(i);
        if (child && child->role() == QAccessible::StaticText &&
            !child->text(QAccessible::Name).isEmpty()) {
            return child->text(QAccessible::Name);
        }
    }
    return {};
}

// The box's text as the screen shows it, once something other than the background is drawn there.
QImage TextOnScreen(QMessageBox* box, QRgb background) {
    const auto* label = box->findChild<const QWidget*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !QTest::qWaitForWindowExposed(box)) {
        return {};
    }
    QImage shot;
    // Polls the label's screen capture until one pixel differs from the background, for up to five
    // seconds; a label that is never drawn yields a null image.
    const auto drawn = [&] {
        shot = OnScreen(label);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    };
    return QTest::qWaitFor(drawn, 5000) ? shot : QImage();
}

} // namespace

BoxAnswerer::BoxAnswerer(const QWidget* window) : QObject(qApp), Window(window) {
    setObjectName(Name);
    Poll.setInterval(20);
    connect(&Poll, &QTimer::timeout, this, [this] { Answer(); });
    Poll.start();
}

void BoxAnswerer::Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    // The timer is stopped before the on-screen wait, because that wait runs the event loop and
    // could otherwise fire the timer again and re-enter Answer for the same box.
    Poll.stop();
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttonCount = box->buttons().size();
    seen.okButton = box->button(QMessageBox::Ok) != nullptr;
    seen.windowVisible = Window->isVisible();
    seen.format = box->textFormat();
    seen.owner = box->parentWidget();
    seen.frame = box->frameGeometry();
    if (const QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        seen.okButtonOnScreen = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.okDescription = ok->accessibleDescription();
    }
    seen.accessibleText = AccessibleLabelText(box);
    seen.background = box->palette().color(QPalette::Window).rgb();
    seen.ink = box->palette().color(QPalette::WindowText).rgb();
    if (ReadsTextOffScreen) {
        seen.textOnScreen = TextOnScreen(box, seen.background);
    }
    Seen = seen;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

UnexpectedBoxStop::UnexpectedBoxStop() {
    qApp->installEventFilter(this);
}

bool UnexpectedBoxStop::eventFilter(QObject* watched, QEvent* event) {
    const auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show &&
        !qApp->findChild<QObject*>(BoxAnswerer::Name, Qt::FindDirectChildrenOnly)) {
        qFatal("An error box that no test expected: %s", qPrintable(box->text()));
    }
    return false;
}
