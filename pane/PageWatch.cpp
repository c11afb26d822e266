/*
 * Turns a page's loading and renderer signals into calls on a TPageWatch: each finished load
 * yields either shown or failed, and an ended renderer yields failed with PageEnded.
 */
#include "PageWatch.h"

#include "NetworkErrorKind.h"

#include <QWebEnginePage>

namespace {

using Kind = TPageProblem::Kind;

TPageProblem ProblemOfErrorPage(const QWebEngineLoadingInfo& load) {
    const bool http = load.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
    // HTTP errors keep their status code; errors of any other domain are classified by
    // KindOfNetworkError and carry 0.
    return {http ? Kind::HttpError : KindOfNetworkError(load.errorCode()), load.url().host(),
            http ? load.errorCode() : 0};
}

} // namespace

std::optional<TPageProblem> ProblemOfLoad(const QWebEngineLoadingInfo& load) {
    // A failed load without an error page yields no problem, so TellHowLoadEnded reports it as
    // shown.
    if (load.status() != QWebEngineLoadingInfo::LoadFailedStatus || !load.isErrorPage()) {
        return std::nullopt;
    }
    return ProblemOfErrorPage(load);
}

namespace {

// Loads that start or are stopped tell nothing: a stopped load gives way to another.
void TellHowLoadEnded(const TPageWatch& watch, const QWebEngineLoadingInfo& load) {
    const auto status = load.status();
    if (status != QWebEngineLoadingInfo::LoadSucceededStatus &&
        status != QWebEngineLoadingInfo::LoadFailedStatus) {
        return;
    }
    if (const auto problem = ProblemOfLoad(load)) {
        watch.failed(*problem);
    } else {
        watch.shown();
    }
}

} // namespace

void WatchPage(QWebEnginePage* page, TPageWatch watch) {
    QObject::connect(page, &QWebEnginePage::loadingChanged, page,
                     [watch](const QWebEngineLoadingInfo& load) { TellHowLoadEnded(watch, load); });
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page,
                     [page, watch](QWebEnginePage::RenderProcessTerminationStatus, int) {
                         // The termination status and exit code are ignored; the host is read from
                         // the page's current URL.
                         watch.failed({Kind::PageEnded, page->url().host(), 0});
                     });
}
