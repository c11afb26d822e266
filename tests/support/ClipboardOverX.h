#pragma once

#include <QClipboard>
#include <QString>

// What another program reads from the clipboard or the selection ("clipboard", "primary"), over
// X. The window must answer while it waits, so the event loop runs.
QString ReadOverX(const QString& selection);

// Makes another program the owner of the clipboard or the selection, holding the text given, and
// waits until this program has seen it take over.
bool OwnOverX(QClipboard::Mode mode, const QString& text);
