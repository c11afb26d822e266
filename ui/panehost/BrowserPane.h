#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

struct TPageProblem;
class TPageOpener;
class TPaneNotice;

// The window's browser pane. From the first paint it holds the pane's place and its stop in the
// tab order. Once started, it gets its start page through a TPageOpener: it takes the engine's
// view into itself once the module has made it, and hands its stop and the keyboard focus on to
// the view once the view shows. Where the start page cannot be shown, it says why in a notice of
// its own in the view's place, until a page shows.
class TBrowserPane : public QWidget {
    Q_OBJECT

public:
    explicit TBrowserPane(QWidget* parent);
    ~TBrowserPane() override;

    // Opens `startPage` once the window has been painted and the user has paused; an empty URL
    // opens nothing, and the pane says there is no start page.
    void Start(const QUrl& startPage);

    // The engine's view, or nullptr while the engine has not arrived.
    QWidget* View() const { return EmbeddedView; }

    void Embed(QWidget* view);
    // Puts the notice of `problem` in the view's place, with a Try Again button that calls
    // `tryAgain`; the button takes the pane's stop in the tab order.
    void ShowProblem(const TPageProblem& problem, std::function<void()> tryAgain);
    // Where the notice shows, it says that the page is being fetched from `host` again, and
    // returns true; the button stays, with the focus if it had it.
    bool ShowTrying(const QString& host, std::function<void()> tryAgain);
    // The view's page is shown again in place of the notice.
    void ShowPage();
    // There is no page to show: the pane says so in one quiet line, and is no stop in the tab
    // order.
    void ShowNoStartPage();
    // The engine cannot start: the pane says why in its place, and StartFailed tells the window.
    void ShowStartFailure(const QString& reason);

    TPaneNotice* const Notice;

Q_SIGNALS:
    void StartFailed(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayWithoutStop(const QString& text);
    QString ShownHost(const QString& host) const;
    void PutViewInPlace();

    TPageOpener* Opener = nullptr;
    QWidget* EmbeddedView = nullptr;
};
