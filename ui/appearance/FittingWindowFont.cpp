#include "appearance/FittingWindowFont.h"

#include "appearance/LayoutScale.h"
#include "appearance/WindowFont.h"

#include <QFontMetrics>

namespace {

// Room for the title bar and the frame around the client area, on the design's scale. The window
// manager's own is not known until the window is shown; this holds those of common desktops.
constexpr int FrameDesignWidth = 8;
constexpr int FrameDesignHeight = 34;

bool WindowFits(const QFont& font, QSize available) {
    const int digitHeight = QFontMetrics(font).height();
    return ScaleLength(DesignClientWidth + FrameDesignWidth, digitHeight) <= available.width() &&
           ScaleLength(DesignClientHeight + FrameDesignHeight, digitHeight) <= available.height();
}

} // namespace

QFont FittingWindowFont(int logicalDotsPerInch, QSize available) {
    QFont font = WindowFont(logicalDotsPerInch);
    while (font.pixelSize() > WindowFontDesignPixels && !WindowFits(font, available)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}
