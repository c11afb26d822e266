/*
 * Polls shots until one differs from the unfocused picture, then pairs the commonest changed
 * colour after and before.
 */
#include "FocusMark.h"

#include "ScreenPixels.h"
#include "appearance/CaptionColour.h"

#include <QtTest>

double TFocusMark::Contrast() const {
    return ContrastRatio(mark, replaced);
}

QString TFocusMark::Describe() const {
    return mark.name() + " on " + replaced.name();
}

std::optional<TFocusMark> FocusMarkOnScreen(const QImage& without,
                                            const std::function<QImage()>& shot) {
    QImage with;
    QList<QPoint> changed;
    // The lambda keeps the latest shot and its changes, so the final attempt's values feed the
    // result.
    if (!QTest::qWaitFor(
            [&] { return !(changed = ChangedPixels(without, with = shot())).isEmpty(); }, 5000)) {
        return std::nullopt;
    }
    return TFocusMark{Commonest(with, changed), Commonest(without, changed)};
}
