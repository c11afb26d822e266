#include "ui/Application.h"

#include "ui/ApplicationTitle.h"
#include "ui/ErrorBoxText.h"
#include "ui/FittedText.h"
#include "ui/WindowFont.h"

#include <QMessageBox>
#include <QScreen>

namespace {

// Room the box needs around its text: title bar, icon, margins and the OK button.
constexpr int BoxFrameWidth = 120;
constexpr int BoxFrameHeight = 160;
// The widest a message box wraps its text at (Qt's soft limit), less the icon and margins.
constexpr int WidestBoxText = 500 - BoxFrameWidth;

QString TextFittingScreen(const QString& text, const QMessageBox& box) {
    const QScreen* screen = box.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const int width = std::min(WidestBoxText, area.width() / 2 - BoxFrameWidth);
    return FittedText(text, box.fontMetrics(), std::max(width, 100),
                      std::max(area.height() - BoxFrameHeight, box.fontMetrics().lineSpacing()));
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
    box.setText(TextFittingScreen(ErrorBoxText(message), box));
    box.exec();
}
