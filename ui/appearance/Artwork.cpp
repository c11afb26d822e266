/*
 * Loads artwork from the ":/artwork/" resources by file name, reading each file only in the format
 * its suffix names. Icons combine the plain picture with a double-density variant when the
 * resources hold one.
 */
#include "appearance/Artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/artwork/") + name;
}

QString DoubleDensityName(const QString& name) {
    const QFileInfo file(name);
    return file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
}

} // namespace

QImage ArtworkImage(const QString& name) {
    QImageReader reader(ResourcePath(name), QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon ArtworkIcon(const QString& name) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ArtworkImage(name)));
    const QString doubleName = DoubleDensityName(name);
    // Checked first, so that an icon without the variant gets no null pixmap.
    if (QFile::exists(ResourcePath(doubleName))) {
        QPixmap doubleDensity = QPixmap::fromImage(ArtworkImage(doubleName));
        doubleDensity.setDevicePixelRatio(2);
        icon.addPixmap(doubleDensity);
    }
    return icon;
}
