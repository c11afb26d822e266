/*
 * Reads what the display shows for a widget and finds colours by counting pixels in a map keyed by
 * their RGB value.
 */
#include "ScreenPixels.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>

QImage OnScreen(const QWidget* widget) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    // Grabbing window 0, the root, at the widget's global position reads the screen as composed,
    // including anything over the widget; RGB32 makes the pixels compare directly.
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
    // On a tie, max_element keeps the first maximum, which in the ordered map is the lowest RGB
    // value.
    return std::max_element(
               counts.begin(), counts.end(),
               [](const auto& one, const auto& other) { return one.second < other.second; })
        ->first;
}

QList<QPoint> ChangedPixels(const QImage& before, const QImage& after) {
    QList<QPoint> changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                changed.append({x, y});
            }
        }
    }
    return changed;
}

QColor Commonest(const QImage& shot, const QList<QPoint>& points) {
    std::map<QRgb, int> counts;
    for (const QPoint& point : points) {
        ++counts[shot.pixel(point)];
    }
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                               return a.second < b.second;
                           })->first);
}
