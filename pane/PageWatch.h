#pragma once

#include "BrowserEngine.h"

#include <QWebEngineLoadingInfo>
#include <optional>

class QWebEnginePage;

// Why a finished load shows nothing of the server's: a network failure, or an HTTP error that
// came without a page of its own. A load that shows a page, even the server's own error page,
// has no problem.
std::optional<TPageProblem> ProblemOfLoad(const QWebEngineLoadingInfo& load);

// Tells `watch` how each of the page's loads ends, and when its renderer ends.
void WatchPage(QWebEnginePage* page, TPageWatch watch);
