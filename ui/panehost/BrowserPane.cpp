#include "panehost/BrowserPane.h"

#include "BrowserEngine.h"
#include "panehost/PaneNotice.h"
#include "panehost/PaneNoticeText.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char NoStartPageText[] = "There is no start page.";
// The longest host name the notice shows whole, as a share of the pane's width.
constexpr double LongestHostShare = 0.5;

} // namespace

TBrowserPane::TBrowserPane(QWidget* parent) : QWidget(parent), Notice(new TPaneNotice(this)) {
    setFocusPolicy(Qt::StrongFocus);
    // An empty page until the engine draws one.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Notice);
    Notice->hide();
}

// The view goes first, while the notice it may still tell is whole.
TBrowserPane::~TBrowserPane() {
    delete EmbeddedView;
}

void TBrowserPane::Embed(QWidget* view) {
    EmbeddedView = view;
    layout()->addWidget(view);
    // The engine gives the view hidden: the focus is handed on as it shows.
    view->installEventFilter(this);
}

void TBrowserPane::ShowProblem(const TPageProblem& problem, std::function<void()> tryAgain) {
    TPageProblem shown = problem;
    shown.host =
        fontMetrics().elidedText(problem.host, Qt::ElideMiddle, int(width() * LongestHostShare));
    const bool hadFocus = hasFocus();
    Notice->Say(PaneNoticeText(shown), std::move(tryAgain));
    Notice->show();
    setFocusProxy(Notice->TryAgain);
    if (hadFocus) {
        Notice->TryAgain->setFocus(Qt::OtherFocusReason);
    }
    if (EmbeddedView) {
        EmbeddedView->hide();
    }
}

void TBrowserPane::ShowPage() {
    if (!EmbeddedView || Notice->isHidden()) {
        return;
    }
    // Showing the view hands the focus on to it, from the notice's button if that had it.
    EmbeddedView->show();
    Notice->hide();
}

void TBrowserPane::ShowNoStartPage() {
    Notice->Say(QString::fromUtf8(NoStartPageText));
    Notice->show();
    setFocusPolicy(Qt::NoFocus);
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
