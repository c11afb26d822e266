#include "PageWatch.h"

#include <QWebEnginePage>

namespace {

using Kind = TPageProblem::Kind;

// Chromium's network error codes, as the engine reports them.
Kind KindOfNetworkError(int code) {
    switch (code) {
    case -105: // name not resolved
    case -137: // name resolution failed
        return Kind::HostNotFound;
    case -102: // connection refused
        return Kind::ConnectionRefused;
    case -100: // connection closed
    case -101: // connection reset
    case -103: // connection aborted
    case -324: // empty response
        return Kind::ConnectionLost;
    case -7:   // timed out
    case -118: // connection timed out
        return Kind::NoAnswer;
    default:
        return Kind::Unreachable;
    }
}

TPageProblem ProblemOfErrorPage(const QWebEngineLoadingInfo& load) {
    const bool http = load.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
    return {http ? Kind::HttpError : KindOfNetworkError(load.errorCode()), load.url().host(),
            http ? load.errorCode() : 0};
}

} // namespace

std::optional<TPageProblem> ProblemOfLoad(const QWebEngineLoadingInfo& load) {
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
                         watch.failed({Kind::PageEnded, page->url().host(), 0});
                     });
}
