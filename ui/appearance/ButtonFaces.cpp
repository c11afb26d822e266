/*
 * Samples the colours that the button's style actually paints behind the caption. Each state is
 * drawn off-screen with the button's own options and style, and the pixels of the central column
 * are gathered without duplicates, in the order they are first met.
 */
#include "appearance/ButtonFaces.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QImage PaintedFace(const QPushButton* button, QStyle::State state) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The image starts at the origin, so the bevel is drawn at the button's size rather than at
    // its position in the parent.
    option.rect = QRect(QPoint(0, 0), button->size());
    // Added to the state initFrom already took from the widget, so the live enabled or focus flags
    // stay.
    option.state |= state;
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    if (button->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    QImage image(option.rect.size(), QImage::Format_RGB32);
    // Pixels the style leaves unpainted keep the palette's button colour, not an undefined value.
    image.fill(button->palette().color(QPalette::Button));
    QPainter painter(&image);
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    return image;
}

} // namespace

QList<QColor> PaintedButtonFaces(const QPushButton* button) {
    QList<QColor> faces;
    for (const QStyle::State state : {QStyle::State_None, QStyle::State_MouseOver,
                                      QStyle::State_Sunken, QStyle::State_HasFocus}) {
        const QImage face = PaintedFace(button, state);
        // The caption's rows: the middle half of the face, down its centre.
        for (int y = face.height() / 4; y < face.height() * 3 / 4; ++y) {
            const QColor colour = face.pixelColor(face.width() / 2, y);
            if (!faces.contains(colour)) {
                faces.append(colour);
            }
        }
    }
    return faces;
}
