#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The pane's own word in place of a page: one or two short lines in the window's font and
// palette, and, where there is something to try again, a Try Again button, the notice's one stop
// in the tab order, whose description screen readers read as the button takes the focus.
class TPaneNotice : public QWidget {
    Q_OBJECT

public:
    explicit TPaneNotice(QWidget* parent);

    // Says `text`, with a Try Again button that calls `tryAgain` if one is given.
    void Say(const QString& text, std::function<void()> tryAgain = {});

    QLabel* const Text;
    QPushButton* const TryAgain;

private:
    std::function<void()> TryAgainAction;
};
