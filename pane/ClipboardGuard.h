#pragma once

class QWidget;

// Keeps the page off the user's clipboard and selection. The engine writes them only while its
// view has the keyboard focus; whatever it writes then is put back to the text that was there
// when the focus came into the view. Only the user's own copy key, pressed in the page, may
// change the clipboard (not the selection) from there.
void GuardClipboardFrom(QWidget* view);
