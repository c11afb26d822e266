#pragma once

#include <QColor>
#include <QPalette>

// `base` with the colours of a dark theme, as qt6ct's "darker" scheme gives them with Fusion.
inline QPalette DarkPalette(QPalette base) {
    const QColor light(0xe0, 0xe0, 0xe0);
    base.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    base.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    base.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    base.setColor(QPalette::Text, light);
    base.setColor(QPalette::WindowText, light);
    base.setColor(QPalette::ButtonText, light);
    return base;
}
