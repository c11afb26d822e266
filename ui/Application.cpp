#include "ui/Application.h"

#include "ui/ApplicationTitle.h"
#include "ui/ErrorBoxText.h"
#include "ui/FittedText.h"
#include "ui/TitleStrip.h"
#include "ui/WindowFont.h"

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

// Where the window draws its own title bar (under Wayland, where Qt's own offers maximize), the
// box gets the same, at the same height.
void UseTitleBarOf(const QWidget* window, QMessageBox& box) {
    const auto* windowStrip = window ? window->findChild<const TTitleStrip*>() : nullptr;
    if (!windowStrip) {
        return;
    }
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box.setWindowIcon(window->windowIcon());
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
    UseTitleBarOf(box.parentWidget(), box);
    box.setText(TextFittingScreen(ErrorBoxText(message), box));
    box.exec();
}
