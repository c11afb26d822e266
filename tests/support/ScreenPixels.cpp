#include "ScreenPixels.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>

QImage OnScreen(const QWidget* widget) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRgb CommonestInRow(const QImage& shot, int row) {
    std::map<QRgb, int> counts;
    for (int x = 0; x < shot.width(); ++x) {
        ++counts[shot.pixel(x, row)];
    }
    return std::max_element(
               counts.begin(), counts.end(),
               [](const auto& one, const auto& other) { return one.second < other.second; })
        ->first;
}
