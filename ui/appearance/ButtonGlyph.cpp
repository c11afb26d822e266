/*
 * Builds a two-state icon from picture strips, one pair of pixmaps for each strip. Each strip's
 * height sets the density, and its bottom-left pixel is masked out as transparent in both of its
 * halves.
 */
#include "appearance/ButtonGlyph.h"

#include <QBitmap>
#include <QPixmap>

namespace {

QPixmap WithTransparentBackground(const QImage& picture, QRgb background, qreal density) {
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(background, Qt::MaskInColor)));
    pixmap.setDevicePixelRatio(density);
    return pixmap;
}

} // namespace

QIcon ButtonGlyph(const QList<QImage>& strips) {
    QIcon icon;
    for (const QImage& strip : strips) {
        const int side = strip.height();
        // Example: a strip 36 high gives density 2, with the normal picture at x 0–35 and the
        // disabled one at x 36–71.
        const qreal density = qreal(side) / GlyphSide;
        const QRgb background = strip.pixel(0, side - 1);
        icon.addPixmap(WithTransparentBackground(strip.copy(0, 0, side, side), background, density),
                       QIcon::Normal);
        icon.addPixmap(
            WithTransparentBackground(strip.copy(side, 0, side, side), background, density),
            QIcon::Disabled);
    }
    return icon;
}
