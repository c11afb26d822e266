#pragma once

class QPushButton;

// Marks the keyboard's place on the button: a ring just inside its edge, in its caption's
// colour, whenever it has the focus. Styles such as Fusion mark a button's focus only once the
// keyboard has moved it, if at all, and a default button's frame looks the same with the focus
// and without it.
void ShowFocusRing(QPushButton* button);
