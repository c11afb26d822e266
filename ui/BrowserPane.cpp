#include "ui/BrowserPane.h"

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
    const bool hadFocus = hasFocus();
    EmbeddedView = view;
    layout()->addWidget(view);
    setFocusProxy(view);
    view->show();
    if (hadFocus) {
        view->setFocus(Qt::OtherFocusReason);
    }
}
