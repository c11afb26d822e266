#pragma once

class QWidget;

// What is dragged out of the browser pane is the page's: `target` takes no drop from it.
void RefuseDropsFrom(const QWidget* pane, QWidget* target);
