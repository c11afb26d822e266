#pragma once

#include <functional>

class QWidget;

// Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next and previous stop from anywhere in
// `window`, the browser pane included: a page may keep Tab for itself, or hang while it has the
// focus, and the keyboard must still get out. The keys are taken before any widget of the window
// sees them, and `moveFocus` is called with true for the next stop, false for the previous one.
void TakeFocusEscapeKeys(QWidget* window, std::function<void(bool next)> moveFocus);
