#pragma once

#include "BrowserEngine.h"

// The kind of problem that one of Chromium's network error codes, as the engine reports it for a
// page it could not load, stands for.
TPageProblem::Kind KindOfNetworkError(int code);
