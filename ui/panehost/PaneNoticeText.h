#pragma once

#include "BrowserEngine.h"

#include <QString>

// What the pane says when the start page cannot be shown, in one plain sentence that names the
// host, for example "The start page cannot be shown: www.sorvan.example was not found."
QString PaneNoticeText(const TPageProblem& problem);

// What the pane says while it fetches the start page again, for example "Loading the start page
// from www.sorvan.example…"
QString PaneTryingText(const QString& host);
