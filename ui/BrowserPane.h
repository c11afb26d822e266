#pragma once

#include <QWidget>

// The window's browser pane. From the first paint it holds the pane's place and its stop in the
// tab order; once the engine has made its view, the pane takes the view into itself and hands
// the keyboard focus on to it.
class TBrowserPane : public QWidget {
    Q_OBJECT

public:
    explicit TBrowserPane(QWidget* parent);

    void Embed(QWidget* view);

    // The engine's view, or nullptr while the engine has not arrived.
    QWidget* View() const { return EmbeddedView; }

private:
    QWidget* EmbeddedView = nullptr;
};
