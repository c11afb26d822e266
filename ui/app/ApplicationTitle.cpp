/*
 * Builds the error-box title from a path: "/opt/TOOL.bin" gives "Tool".
 */
#include "app/ApplicationTitle.h"

#include <QFileInfo>

QString ApplicationTitle(const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const QString stem = fileName.left(fileName.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}
