/*
 * Scales a design length by the measured over the design digit height, to the nearest pixel.
 */
#include "appearance/LayoutScale.h"

#include <cstdint>

int ScaleLength(int designLength, int measuredDigitHeight) {
    const std::int64_t product = std::int64_t{designLength} * measuredDigitHeight;
    // For example, 815 at a height of 16: 13040 plus 6 is 13046, and divided by 13 that gives
    // 1003.
    return static_cast<int>((product + DesignDigitHeight / 2) / DesignDigitHeight);
}
