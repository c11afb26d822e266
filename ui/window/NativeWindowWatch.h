#pragma once

class QWidget;

// Ends the application when another program destroys `window`'s native window: with it gone,
// nobody could reach the program or close it any more. Watches as long as `window` lives.
void QuitWhenNativeWindowIsDestroyed(QWidget* window);
