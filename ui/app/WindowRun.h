#pragma once

class QApplication;
class QWidget;

// Shows `window`, a top-level window made with new, and runs the application until it ends. The
// window goes with the application whichever way that ends: closed by the user (it deletes itself
// on close), or ended through quit(), as when another program destroys its native window, where
// it is still there and is deleted here, before the application object goes.
int RunWindow(QApplication& application, QWidget* window);
