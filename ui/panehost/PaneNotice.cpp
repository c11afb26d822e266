#include "panehost/PaneNotice.h"

#include "appearance/FocusRing.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPaneNotice::TPaneNotice(QWidget* parent)
    : QWidget(parent), Text(new QLabel(this)), TryAgain(new QPushButton(this)) {
    setObjectName("PaneNotice");
    // It stands where the page would, on the theme's page colour.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    Text->setObjectName("PaneNoticeText");
    Text->setForegroundRole(QPalette::Text);
    Text->setTextFormat(Qt::PlainText);
    Text->setWordWrap(true);
    Text->setAlignment(Qt::AlignCenter);
    TryAgain->setObjectName("TryAgain");
    TryAgain->setText(QStringLiteral("Try Again"));
    // Enter on it tries again too, as Space does.
    TryAgain->setAutoDefault(true);
    ShowFocusRing(TryAgain);
    TryAgain->hide();
    connect(TryAgain, &QPushButton::clicked, this, [this] {
        if (TryAgainAction) {
            TryAgainAction();
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(Text);
    layout->addWidget(TryAgain, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void TPaneNotice::Say(const QString& text, std::function<void()> tryAgain) {
    // The pane is about six lines of the window's font high: margins of half a line leave room for
    // two lines of text and the button.
    const int margin = fontMetrics().height() / 2;
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(margin);
    Text->setText(text);
    TryAgain->setAccessibleDescription(text);
    TryAgainAction = std::move(tryAgain);
    TryAgain->setVisible(bool(TryAgainAction));
}
