#pragma once

#include <QString>

// An error message as the error box shows it: a full stop is added when the last character
// sorts after "." (so messages already ending in punctuation or a space keep their ending).
// When the part between the first and the last apostrophe holds right-to-left text or
// direction controls, that part is isolated, so that it cannot turn the fixed words around it;
// other messages come back unchanged.
QString ErrorBoxText(const QString& message);
