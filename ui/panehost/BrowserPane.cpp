#include "panehost/BrowserPane.h"

#include "BrowserEngine.h"
#include "panehost/IdleStart.h"
#include "panehost/PageOpener.h"
#include "panehost/PaneNotice.h"
#include "panehost/PaneNoticeText.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

namespace {

constexpr char NoStartPageText[] = "There is no start page.";
// The longest host name the notice shows whole, as a share of the pane's width.
constexpr double LongestHostShare = 0.5;
// Starting the engine takes longer than building and painting the whole window, and holds up
// keys and clicks while it runs: it waits for the user to pause this long.
constexpr std::chrono::milliseconds BrowserStartQuietTime(250);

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

// The view's page may still report while the view is being deleted: nothing it says then
// reaches the pane.
TBrowserPane::~TBrowserPane() {
    if (Opener) {
        Opener->StopListening();
    }
    delete EmbeddedView;
}

void TBrowserPane::Start(const QUrl& startPage) {
    if (startPage.isEmpty()) {
        ShowNoStartPage();
        return;
    }
    Opener = new TPageOpener(this, startPage);
    RunWhenIdleAfterFirstPaint(window(), BrowserStartQuietTime, [this] { Opener->Try(); });
}

void TBrowserPane::Embed(QWidget* view) {
    EmbeddedView = view;
    layout()->addWidget(view);
    // The engine gives the view hidden: the focus is handed on as it shows.
    view->installEventFilter(this);
}

QString TBrowserPane::ShownHost(const QString& host) const {
    return fontMetrics().elidedText(host, Qt::ElideMiddle, int(width() * LongestHostShare));
}

void TBrowserPane::ShowProblem(const TPageProblem& problem, std::function<void()> tryAgain) {
    TPageProblem shown = problem;
    shown.host = ShownHost(problem.host);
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

bool TBrowserPane::ShowTrying(const QString& host, std::function<void()> tryAgain) {
    if (Notice->isHidden() || !Notice->TryAgain->isVisible()) {
        return false;
    }
    Notice->Say(PaneTryingText(ShownHost(host)), std::move(tryAgain));
    return true;
}

// Showing the view hands the focus on to it, from the notice's button if that had it, and
// takes the notice's place.
void TBrowserPane::ShowPage() {
    if (EmbeddedView) {
        EmbeddedView->show();
    }
}

void TBrowserPane::ShowNoStartPage() {
    SayWithoutStop(QString::fromUtf8(NoStartPageText));
}

void TBrowserPane::ShowStartFailure(const QString& reason) {
    SayWithoutStop(reason);
    Q_EMIT StartFailed(reason);
}

void TBrowserPane::SayWithoutStop(const QString& text) {
    Notice->Say(text);
    Notice->show();
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::NoFocus);
}

bool TBrowserPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EmbeddedView && event->type() == QEvent::Show) {
        PutViewInPlace();
    }
    return QWidget::eventFilter(watched, event);
}

// The engine shows its view as it starts a page, also where the notice stood while a try ran.
void TBrowserPane::PutViewInPlace() {
    const bool hadFocus = hasFocus();
    setFocusProxy(EmbeddedView);
    if (hadFocus) {
        EmbeddedView->setFocus(Qt::OtherFocusReason);
    }
    Notice->hide();
}
