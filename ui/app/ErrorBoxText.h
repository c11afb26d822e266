#pragma once

#include <QString>

// An error message as the error box shows it: a full stop is added when the last character
// sorts after "." (so a message ending in a space, "!", ",", ")" or "." keeps its ending, and
// one ending in "?", ":", ";" or "]" gets a full stop, as one ending in a letter does).
// When the part between the first and the last apostrophe holds right-to-left text or
// direction controls, that part is isolated, so that it cannot turn the fixed words around it;
// other messages come back unchanged.
QString ErrorBoxText(const QString& message);
