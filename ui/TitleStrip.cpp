/*
 * A title bar that the window draws itself as a child strip across its top. It fills its
 * background, paints the window's icon and bold, elided title, and draws a foot line in the
 * palette's Mid colour while the window is inactive. Minimize and Close buttons at the right end
 * forward their clicks to the window's showMinimized and close. A left press hands the move to the
 * compositor. Every measurement derives from the height through Gap, and activation changes force
 * a repaint.
 */
#include "ui/TitleStrip.h"

#include "ui/TitleButton.h"
#include "ui/TitleColours.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TTitleStrip::TTitleStrip(QWidget* window, int height)
    : QWidget(window), MinimizeButton(new TTitleButton(TTitleButton::TGlyph::Minimize,
                                                       QStringLiteral("Minimize"), this)),
      CloseButton(new TTitleButton(TTitleButton::TGlyph::Close, QStringLiteral("Close"), this)),
      Gap(height / 8) {
    setObjectName("TitleStrip");
    setAccessibleName(window->windowTitle());
    setFixedHeight(height);
    // For a height of 22 and a Gap of 2, each button is 18 high and 22 wide (18 × 5 / 4 = 22.5,
    // truncated).
    const int buttonSide = height - 2 * Gap;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Gap, Gap, Gap, Gap);
    layout->setSpacing(Gap);
    // The stretch pushes both buttons against the right margin.
    layout->addStretch();
    for (TTitleButton* button : {MinimizeButton, CloseButton}) {
        button->setFixedSize(buttonSide * 5 / 4, buttonSide);
        layout->addWidget(button);
    }
    connect(MinimizeButton, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    connect(CloseButton, &QAbstractButton::clicked, window, &QWidget::close);
}

void TTitleStrip::paintEvent(QPaintEvent*) {
    const TTitleColours colours = TitleColours(this);
    QPainter painter(this);
    painter.fillRect(rect(), colours.background);
    // For a height of 22: the icon is 14 square, 4 from the top and 4 from the left.
    const int iconSide = height() - 4 * Gap;
    const QRect iconArea(2 * Gap, (height() - iconSide) / 2, iconSide, iconSide);
    window()->windowIcon().paint(&painter, iconArea);

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(colours.text);
    const int titleLeft = iconArea.right() + 1 + 2 * Gap;
    // The title ends one Gap before the Minimize button, so it relies on the layout having already
    // placed the buttons.
    const QRect titleArea(titleLeft, 0, MinimizeButton->x() - Gap - titleLeft, height());
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(window()->windowTitle(), Qt::ElideRight,
                                                        titleArea.width()));
    if (!isActiveWindow()) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

// A press anywhere but on the buttons hands the move to the compositor, which alone may place
// the window. A double click does no more than that: there is no other size to switch to.
void TTitleStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
        // Accepted even without a native handle, so the press does not pass on to the window.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The colours follow whether the window is active, which the palette alone may not show.
bool TTitleStrip::event(QEvent* event) {
    // Repaints here because a palette that is the same whether or not the window is active
    // triggers no repaint on its own.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        update();
    }
    return QWidget::event(event);
}
