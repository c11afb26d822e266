#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// What marks a control's keyboard focus on the screen: the commonest colour among the pixels that
// changed when the control took the focus, and the commonest colour they had before.
struct TFocusMark {
    QColor mark;
    QColor replaced;

    // How far the mark stands out from what it replaced (WCAG's ratio, 1 to 21).
    double Contrast() const;
    // The two colours, for a failure's message.
    QString Describe() const;
};

// Reads the control off the screen with `shot` until it differs from `without`, its picture
// before it had the focus: the mark as it shows then, or none if nothing changed within 5 s.
std::optional<TFocusMark> FocusMarkOnScreen(const QImage& without,
                                            const std::function<QImage()>& shot);
