#include "ui/BrowserPane.h"

#include <QEvent>
#include <QVBoxLayout>

TBrowserPane::TBrowserPane(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // An empty page until the engine draws one.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TBrowserPane::Embed(QWidget* view) {
    EmbeddedView = view;
    layout()->addWidget(view);
    // The engine gives the view hidden: the focus is handed on as it shows.
    view->installEventFilter(this);
}

bool TBrowserPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EmbeddedView && event->type() == QEvent::Show) {
        HandFocusOn();
    }
    return QWidget::eventFilter(watched, event);
}

void TBrowserPane::HandFocusOn() {
    const bool hadFocus = hasFocus();
    setFocusProxy(EmbeddedView);
    if (hadFocus) {
        EmbeddedView->setFocus(Qt::OtherFocusReason);
    }
}
