#pragma once

#include <QWebEnginePage>

// The browser pane's page. It takes its private profile over, so that the profile lives exactly
// as long as the page does. It may show whatever its server sends, but it cannot open windows or
// dialogs, pick files from the disk, ask for passwords, pass a bad certificate or be granted
// any permission. Its script dialogs are answered at once, as if dismissed, so that no page
// can hold up the calculator or its closing. Nothing it does leaves the pane: no link is handed
// to another program, no script writes the user's clipboard, and its console messages go
// nowhere.
class TStartPage : public QWebEnginePage {
    Q_OBJECT

public:
    TStartPage(QWebEngineProfile* profile, QObject* parent);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                          const QString& defaultValue, QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    void DenyEveryPermission();
};
