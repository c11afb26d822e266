#pragma once

#include <QWidget>
#include <functional>

struct TPageProblem;
class TPaneNotice;

// The window's browser pane. From the first paint it holds the pane's place and its stop in the
// tab order; it takes the engine's view into itself once the module has made it, and hands its
// stop and the keyboard focus on to the view once the view shows. Where the start page cannot be
// shown, it says why in a notice of its own in the view's place, until a page shows.
class TBrowserPane : public QWidget {
    Q_OBJECT

public:
    explicit TBrowserPane(QWidget* parent);
    ~TBrowserPane() override;

    void Embed(QWidget* view);

    // The engine's view, or nullptr while the engine has not arrived.
    QWidget* View() const { return EmbeddedView; }

    // Puts the notice of `problem` in the view's place, with a Try Again button that calls
    // `tryAgain`; the button takes the pane's stop in the tab order.
    void ShowProblem(const TPageProblem& problem, std::function<void()> tryAgain);
    // The view's page is shown again in place of the notice.
    void ShowPage();
    // There is no page to show: the pane says so in one quiet line, and is no stop in the tab
    // order.
    void ShowNoStartPage();

    TPaneNotice* const Notice;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandFocusOn();

    QWidget* EmbeddedView = nullptr;
};
