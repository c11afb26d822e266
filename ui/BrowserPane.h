#pragma once

#include <QWidget>

// The window's browser pane. From the first paint it holds the pane's place and its stop in the
// tab order; it takes the engine's view into itself once the module has made it, and hands its
// stop and the keyboard focus on to the view once the view shows.
class TBrowserPane : public QWidget {
    Q_OBJECT

public:
    explicit TBrowserPane(QWidget* parent);

    void Embed(QWidget* view);

    // The engine's view, or nullptr while the engine has not arrived.
    QWidget* View() const { return EmbeddedView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandFocusOn();

    QWidget* EmbeddedView = nullptr;
};
