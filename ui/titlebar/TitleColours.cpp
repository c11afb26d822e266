/*
 * Picks the title bar's colours from the widget's palette, by whether its window is active.
 */
#include "titlebar/TitleColours.h"

#include <QPalette>
#include <QWidget>

TTitleColours TitleColours(const QWidget* widget) {
    const QPalette& palette = widget->palette();
    if (widget->isActiveWindow()) {
        return {palette.color(QPalette::Active, QPalette::Highlight),
                palette.color(QPalette::Active, QPalette::HighlightedText)};
    }
    // The inactive group is read by name, not whichever group the palette currently uses.
    return {palette.color(QPalette::Inactive, QPalette::Window),
            palette.color(QPalette::Inactive, QPalette::WindowText)};
}
