#pragma once

#include <QUrl>

// Whether the pane must look the start page's host up before it starts the engine: only where
// the engine would resolve the name itself. An IP address, localhost or a page without a host
// (about:blank) needs no lookup, and
// where a proxy fetches the page the proxy resolves names, so the engine starts at once.
bool StartPageNeedsLookup(const QUrl& startPage);
