/*
 * Chooses a caption colour by WCAG contrast against every given background. Navy is kept if it
 * reads on all of them; otherwise the lightness is stepped outwards from navy's at full saturation
 * until a shade reads on all; failing that, black or white is chosen, whichever has the better
 * worst case.
 */
#include "appearance/CaptionColour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor Navy(0, 0, 128);
constexpr double ReadableContrast = 4.5;

// Converts an sRGB channel from 0 to 1 into linear light before the luminance weights are applied.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double WorstContrast(const QColor& text, const QList<QColor>& backgrounds) {
    // Begins at the highest possible ratio, so an empty list counts as readable and navy is
    // returned.
    double worst = 21.0;
    for (const QColor& background : backgrounds) {
        worst = std::min(worst, ContrastRatio(text, background));
    }
    return worst;
}

bool ReadsOnEvery(const QColor& text, const QList<QColor>& backgrounds) {
    return WorstContrast(text, backgrounds) >= ReadableContrast;
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    // Example: white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor CaptionColour(const QList<QColor>& backgrounds) {
    if (ReadsOnEvery(Navy, backgrounds)) {
        return Navy;
    }
    // The shade of navy's hue, at full saturation, nearest navy that reads well: a lighter tint on
    // a dark background, a deeper shade on a middling one.
    const int hue = Navy.hslHue();
    // Navy's lightness is 64, so steps try 65 then 63, then 66 then 62, and so on; at equal
    // distance the lighter shade is tried first, and values beyond 0–255 are skipped.
    for (int step = 1; step <= 255; ++step) {
        for (const int lightness : {Navy.lightness() + step, Navy.lightness() - step}) {
            if (lightness < 0 || lightness > 255) {
                continue;
            }
            const QColor shade = QColor::fromHsl(hue, 255, lightness);
            if (ReadsOnEvery(shade, backgrounds)) {
                return shade;
            }
        }
    }
    // On equal worst cases white is chosen.
    return WorstContrast(Qt::black, backgrounds) > WorstContrast(Qt::white, backgrounds)
               ? Qt::black
               : Qt::white;
}
