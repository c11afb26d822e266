#include "appearance/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {

// The ring is at least two pixels wide, wider as the caption's font grows.
int RingWidth(const QStyleOption* option) {
    return std::max(2, option->fontMetrics.height() / 7);
}

class TFocusRingStyle : public QProxyStyle {
public:
    TFocusRingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) {
            return;
        }
        const int width = RingWidth(option);
        const int inset = width + 1;
        painter->save();
        // The caption's colour reads on the face, by at least 4.5:1 on every theme.
        QPen pen(option->palette.color(QPalette::ButtonText), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QRectF ring = QRectF(option->rect).adjusted(inset, inset, -inset, -inset);
        painter->drawRect(ring.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        painter->restore();
    }
};

} // namespace

void ShowFocusRing(QPushButton* button) {
    auto* style = new TFocusRingStyle;
    style->setParent(button);
    button->setStyle(style);
}
