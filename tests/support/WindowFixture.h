#pragma once

#include "ErrorBoxWatch.h"
#include "OpenerStandIns.h"
#include "PageServer.h"
#include "app/Application.h"
#include "window/SubnetWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class QMenu;

using Rows = QList<QStringList>;

// The rows for 192.168.1.10.
extern const Rows Rows192;

// What the window's spoken note last said.
QString SpokenNoteOf(const QWidget* window);

// The window driven as a user drives it, through real key and mouse events under Xvfb. Each test
// gets a window of its own on a start page served by the test, in a temporary folder and with the
// desktop's openers replaced by stand-ins that record being called.
class WindowFixture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

protected:
    void OpenWindow(std::unique_ptr<TPageServer> server);
    void OpenWindowOn(const QUrl& startPage);
    void WaitForPane();
    void WaitForPage();
    const QObject* Page() const;
    void ClickOnScreen(QPoint point, int button = 1);
    static void ClickIn(const QWidget* widget, QPoint point, int button = 1);
    QMenu* RightClickList(QPoint point);
    static void ChooseFromMenu(QMenu* menu, int item);
    void PressOnScreen(const QString& key);
    void TypeAddress(const QString& address);
    void Calculate(const QString& address);
    void PasteAndCalculate(const QString& address);
    Rows ListRows() const;

    std::unique_ptr<TPageServer> Server;
    QPointer<TfmIpaddress> Window;
    QTemporaryDir TemporaryFolder;
    std::unique_ptr<OpenerStandIns> Openers;
    UnexpectedBoxStop BoxStop;
};

// The application object the window needs comes before the test object.
#define WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        TApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
