#include "app/Application.h"

#include "app/ApplicationTitle.h"
#include "app/ErrorBoxText.h"
#include "appearance/WindowFont.h"
#include "text/FittedText.h"
#include "titlebar/TitleStrip.h"

#include <QMessageBox>
#include <QScreen>

namespace {

// Room the box needs around its text: title bar, icon, margins and the OK button.
constexpr int BoxFrameWidth = 120;
constexpr int BoxFrameHeight = 160;
// A message box wraps its text at up to 500 pixels (Qt's soft limit, less the icon and
// margins), and widens to at most 1000 for a word that would not fit (its hard limit).
constexpr int WrappedBoxText = 500 - BoxFrameWidth;
constexpr int WidestBoxText = 1000 - BoxFrameWidth;

QString TextFittingScreen(const QString& text, const QMessageBox& box) {
    const QScreen* screen = box.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const int width = std::max(100, std::min(WrappedBoxText, area.width() / 2 - BoxFrameWidth));
    const int widestLine =
        std::max(width, std::min(WidestBoxText, area.width() - 480 - BoxFrameWidth));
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
    const auto* strip = new TTitleStrip(&box, windowStrip->height());
    box.setContentsMargins(0, strip->height(), 0, 0);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallWindowFontSubstitutes();
}

QString TApplication::Title() {
    return ApplicationTitle(applicationFilePath());
}

void TApplication::HandleException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title(), QString(), QMessageBox::Ok, activeWindow());
    // The message quotes what the user typed: markup in it is text, never a link or a picture.
    box.setTextFormat(Qt::PlainText);
    UseWindowsTitleBar(box);
    box.setText(TextFittingScreen(ErrorBoxText(message), box));
    box.exec();
}
