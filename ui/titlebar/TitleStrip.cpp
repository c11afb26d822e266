#include "titlebar/TitleStrip.h"

#include "titlebar/TitleButton.h"
#include "titlebar/TitleColours.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TTitleStrip::TTitleStrip(QWidget* window, int height, TKind kind)
    : QWidget(window),
      MinimizeButton(kind == TKind::MainWindow ? new TTitleButton(TTitleButton::TGlyph::Minimize,
                                                                  QStringLiteral("Minimize"), this)
                                               : nullptr),
      CloseButton(new TTitleButton(TTitleButton::TGlyph::Close, QStringLiteral("Close"), this)),
      Gap(height / 8) {
    setObjectName("TitleStrip");
    setAccessibleName(window->windowTitle());
    setFixedHeight(height);
    const int buttonSide = height - 2 * Gap;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Gap, Gap, Gap, Gap);
    layout->setSpacing(Gap);
    layout->addStretch();
    for (TTitleButton* button : {MinimizeButton, CloseButton}) {
        if (button) {
            button->setFixedSize(buttonSide * 5 / 4, buttonSide);
            layout->addWidget(button);
        }
    }
    if (MinimizeButton) {
        connect(MinimizeButton, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    }
    connect(CloseButton, &QAbstractButton::clicked, window, &QWidget::close);
    QApplication::instance()->installEventFilter(this);
}

void TTitleStrip::paintEvent(QPaintEvent*) {
    const TTitleColours colours = TitleColours(this);
    QPainter painter(this);
    painter.fillRect(rect(), colours.background);
    const int iconSide = height() - 4 * Gap;
    const QRect iconArea(2 * Gap, (height() - iconSide) / 2, iconSide, iconSide);
    window()->windowIcon().paint(&painter, iconArea);

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(colours.text);
    const int titleLeft = iconArea.right() + 1 + 2 * Gap;
    const int buttonsLeft = (MinimizeButton ? MinimizeButton : CloseButton)->x();
    const QRect titleArea(titleLeft, 0, buttonsLeft - Gap - titleLeft, height());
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
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The colours follow whether the window is active, which the palette alone may not show.
bool TTitleStrip::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        update();
    }
    return QWidget::event(event);
}

void TTitleStrip::contextMenuEvent(QContextMenuEvent* event) {
    OpenWindowMenu(event->globalPos());
}

// The bar spans its window, whose size may come late, as a message box's does. Alt+Space opens the
// window menu from anywhere in the window, the page included, as a window manager's does; the
// widget with the focus never hears of the key.
bool TTitleStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize) {
        setGeometry(0, 0, window()->width(), height());
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || !widget || widget->window() != window()) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::AltModifier) {
        return false;
    }
    OpenWindowMenu(mapToGlobal(rect().bottomLeft()));
    return true;
}

// There is no public way to ask a Wayland compositor for its own window menu: the bar offers one of
// its own. Close is queued, since closing frees the window, and with it the menu.
void TTitleStrip::OpenWindowMenu(QPoint where) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (MinimizeButton) {
        menu->addAction(QStringLiteral("Mi&nimize"), window(), &QWidget::showMinimized);
    }
    QAction* close = menu->addAction(QStringLiteral("&Close"));
    connect(close, &QAction::triggered, window(), &QWidget::close, Qt::QueuedConnection);
    menu->popup(where);
}
