#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The window's pictures, from its resources by file name ("row-0.png"). Each is read in the
// format its name gives and nothing else: left to detect formats, Qt loads every image plugin on
// the system to ask it about a format no plugin is named for (PNG), and on Qt 6.8 that takes
// longer than the whole window takes to start.

// The picture as drawn.
QImage ArtworkImage(const QString& name);

// The picture, with its variant drawn for twice the density ("row-0@2x.png") where there is
// one, so that dense screens get it crisp.
QIcon ArtworkIcon(const QString& name);
