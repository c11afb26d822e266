#pragma once

#include <QWidget>

class TTitleButton;

// The window's own title bar, where the platform leaves it to the program: the window's icon and
// title, Minimize (on a main window) and Close, and a drag anywhere else on it moves the window. A
// right-click on it, or Alt+Space anywhere in the window, opens the window menu with the same
// commands. It has no maximize, and its buttons take no keyboard focus, as a title bar's do not.
class TTitleStrip : public QWidget {
    Q_OBJECT

public:
    // A dialog, such as a message box, neither minimizes nor maximizes: it offers Close only.
    enum class TKind { MainWindow, Dialog };

    TTitleStrip(QWidget* window, int height, TKind kind);

    // Null on a dialog's bar.
    TTitleButton* const MinimizeButton;
    TTitleButton* const CloseButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWindowMenu(QPoint where);

    // Between the bar's edges, its buttons, its icon and its title.
    const int Gap;
};
