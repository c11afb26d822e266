#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One message Qt gave while its platform plugin started.
struct TQtMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// Why the window cannot open, as the end of one sentence, from what Qt said while its platform
// plugin failed to start and the plugin that was asked for (QT_QPA_PLATFORM, maybe empty): that
// no display could be reached, that the plugin is not installed (for Wayland, with the package
// that brings it), or that it failed, in Qt's own words.
QString PlatformFailure(const QList<TQtMessage>& said, const QString& requested);
