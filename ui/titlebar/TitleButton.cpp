/*
 * Paints a title bar button that takes no focus: a shade of the title's text colour while pressed
 * or hovered, then its glyph in that colour, inset from the edges.
 */
#include "titlebar/TitleButton.h"

#include "titlebar/TitleColours.h"

#include <QPainter>
#include <algorithm>

TTitleButton::TTitleButton(TGlyph glyph, const QString& name, QWidget* parent)
    : QAbstractButton(parent), Glyph(glyph) {
    setFocusPolicy(Qt::NoFocus);
    // Gives a repaint as the pointer enters and leaves, so the hover shade follows it.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(name);
    setToolTip(name);
}

void TTitleButton::paintEvent(QPaintEvent*) {
    const TTitleColours colours = TitleColours(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
        QColor shade = colours.text;
        shade.setAlphaF(isDown() ? 0.35F : 0.18F);
        painter.fillRect(rect(), shade);
    }
    // At a height of 20 the glyph fills the middle 8 pixels, inset 6 on each side, drawn with a
    // 2-pixel pen.
    const qreal inset = height() * 0.3;
    const QRectF glyph = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(colours.text, std::max(1.0, height() / 10.0), Qt::SolidLine, Qt::FlatCap));
    if (Glyph == TGlyph::Minimize) {
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    } else {
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.bottomLeft(), glyph.topRight());
    }
}
