/*
 * Runs xclip as a separate X client, either to read what a selection holds or to take ownership of
 * one, so that the clipboard can be checked from outside the window under test.
 */
#include "ClipboardOverX.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

QString ReadOverX(const QString& selection) {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", selection});
    const bool ended =
        QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 5000);
    // A reader still running after five seconds yields "(no answer)", which no expected text
    // equals.
    return ended ? QString::fromUtf8(xclip.readAllStandardOutput()) : QStringLiteral("(no answer)");
}

bool OwnOverX(QClipboard::Mode mode, const QString& text) {
    QProcess xclip;
    xclip.start("xclip",
                {"-i", "-selection", mode == QClipboard::Clipboard ? "clipboard" : "primary"});
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    // xclip goes on serving the text in the background until another program takes it over.
    return xclip.waitForFinished(5000) &&
           QTest::qWaitFor([mode, &text] { return QApplication::clipboard()->text(mode) == text; },
                           5000);
}
