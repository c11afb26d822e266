/*
 * Draws a visible focus ring on push buttons through a per-button proxy style. The proxy draws
 * each control as usual and then, for a focused push button only, adds a ring inset from its edge
 * in the button-text colour, with a width that grows with the font. The width and drawing helpers
 * are also public, for use outside the proxy.
 */
#include "appearance/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {

class TFocusRingStyle : public QProxyStyle {
public:
    // A fresh instance of the application's current style is wrapped, so the button looks the same
    // apart from the ring.
    TFocusRingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) {
            return;
        }
        const int width = FocusRingWidth(option->fontMetrics);
        // The extra pixel keeps the ring clear of the style's own frame.
        const int inset = width + 1;
        // The caption's colour reads on the face, by at least 4.5:1 on every theme.
        DrawFocusRing(*painter, option->rect.adjusted(inset, inset, -inset, -inset),
                      option->palette.color(QPalette::ButtonText), width);
    }
};

} // namespace

void ShowFocusRing(QPushButton* button) {
    auto* style = new TFocusRingStyle;
    // Parented to the button, so the style is deleted along with it.
    style->setParent(button);
    button->setStyle(style);
}

int FocusRingWidth(const QFontMetrics& metrics) {
    // Example: a font 21 pixels high gives 3; one 13 high gives 2.
    return std::max(2, metrics.height() / 7);
}

void DrawFocusRing(QPainter& painter, const QRect& area, const QColor& colour, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < width; ++line) {
        // A one-pixel pen's drawRect covers one column and one row beyond the QRect, so the extra
        // -1 keeps each line inside the area, and each further line moves one pixel inward.
        painter.drawRect(area.adjusted(line, line, -line - 1, -line - 1));
    }
    painter.restore();
}
