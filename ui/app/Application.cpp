#include "app/Application.h"

#include "app/ApplicationTitle.h"
#include "app/ErrorBoxText.h"
#include "app/HeldKeys.h"
#include "appearance/WindowFont.h"
#include "text/FittedText.h"
#include "titlebar/TitleStrip.h"

#include <QAbstractButton>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace {

// Room the box needs above and below its text: title bar, margins and the OK button.
constexpr int BoxFrameHeight = 160;
// A message box wraps its text at up to 500 pixels (Qt's soft limit, less the icon and margins).
constexpr int WrappedBoxWidth = 500;

// The widest a message box grows on a screen (Qt's hard limit): a word wider than the room this
// leaves for the text would run past the box's right edge and be cut there.
int WidestBox(const QRect& screen) {
    return screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
}

// The box's width beside its text (margins, the icon and the gap to the text) as its own layout
// has them, which differ with the style and the screen's density.
int WidthBesideText(QMessageBox& box) {
    const QString probe(60, u'x');
    box.setText(probe);
    box.layout()->activate();
    return box.layout()->totalMinimumSize().width() - box.fontMetrics().horizontalAdvance(probe);
}

QString TextFittingScreen(const QString& text, QMessageBox& box) {
    const QScreen* screen = box.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const int besideText = WidthBesideText(box);
    const int widestLine = std::max(1, WidestBox(area) - besideText);
    const int width =
        std::clamp(std::min(WrappedBoxWidth, area.width() / 2) - besideText, 1, widestLine);
    return FittedText(text, box.fontMetrics(), width, widestLine,
                      std::max(area.height() - BoxFrameHeight, box.fontMetrics().lineSpacing()));
}

// The title bar the window draws itself (under Wayland, where Qt's own offers maximize), whether or
// not the window is the active one; nullptr where the platform draws it.
const TTitleStrip* WindowsOwnTitleBar() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* strip = window->findChild<const TTitleStrip*>()) {
            return strip;
        }
    }
    return nullptr;
}

// Where the window draws its own title bar, the box gets the same, at the same height.
void UseWindowsTitleBar(QMessageBox& box) {
    const TTitleStrip* windowStrip = WindowsOwnTitleBar();
    if (!windowStrip) {
        return;
    }
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box.setWindowIcon(windowStrip->window()->windowIcon());
    const auto* strip = new TTitleStrip(&box, windowStrip->height(), TTitleStrip::TKind::Dialog);
    box.setContentsMargins(0, strip->height(), 0, 0);
}

// The window the box belongs to, so that it opens over it and blocks it: the active one, or, when
// the program is not active (a report from the pane, say), its visible window.
QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) {
            return window;
        }
    }
    return nullptr;
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, TApplication::Title(), QString(), QMessageBox::Ok,
                    BoxOwner());
    // The message quotes what the user typed: markup in it is text, never a link or a picture.
    box.setTextFormat(Qt::PlainText);
    UseWindowsTitleBar(box);
    box.setText(TextFittingScreen(ErrorBoxText(message), box));
    // A screen reader that echoes the key which brought the box about may cut off its reading of
    // the box: the button the focus lands on says the message again.
    box.button(QMessageBox::Ok)->setAccessibleDescription(box.text());
    box.exec();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), HeldKeys(new THeldKeys(this)) {
    InstallWindowFontSubstitutes();
}

QString TApplication::Title() {
    return ApplicationTitle(applicationFilePath());
}

void TApplication::HandleException(const QString& message) {
    if (auto* application = qobject_cast<TApplication*>(instance())) {
        application->HeldKeys->AfterRelease([message] { ShowErrorBox(message); });
    } else {
        ShowErrorBox(message);
    }
}
