/*
 * Builds the pane's one-sentence notice from a problem's kind and host, and the line shown while a
 * try runs. A problem without a host is said to concern "its server".
 */
#include "panehost/PaneNoticeText.h"

namespace {

QString WhatHappened(const TPageProblem& problem, const QString& host) {
    using Kind = TPageProblem::Kind;
    switch (problem.kind) {
    case Kind::HostNotFound:
        return QStringLiteral("%1 was not found").arg(host);
    case Kind::ConnectionRefused:
        return QStringLiteral("%1 refused the connection").arg(host);
    case Kind::ConnectionLost:
        return QStringLiteral("%1 closed the connection without sending it").arg(host);
    case Kind::NoAnswer:
        return QStringLiteral("%1 did not answer in time").arg(host);
    case Kind::HttpError:
        return QStringLiteral("%1 answered with error %2").arg(host).arg(problem.httpStatus);
    case Kind::PageEnded:
        return QStringLiteral("the page from %1 stopped unexpectedly").arg(host);
    // Unreachable, and any kind the switch does not name, falls through to the general sentence
    // below.
    case Kind::Unreachable:
        break;
    }
    return QStringLiteral("%1 could not be reached").arg(host);
}

} // namespace

QString PaneNoticeText(const TPageProblem& problem) {
    // For example, HostNotFound with an empty host reads "The start page cannot be shown: its
    // server was not found."
    const QString host = problem.host.isEmpty() ? QStringLiteral("its server") : problem.host;
    return QStringLiteral("The start page cannot be shown: %1.").arg(WhatHappened(problem, host));
}

QString PaneTryingText(const QString& host) {
    return QStringLiteral("Loading the start page from %1\u2026").arg(host);
}
