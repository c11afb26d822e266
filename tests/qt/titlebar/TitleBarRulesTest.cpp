// The title bar's colours, which follow the active window.
#include "titlebar/TitleColours.h"

#include <QPalette>
#include <QWidget>
#include <QtTest>

class TitleBarRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleColoursFollowTheActiveWindow();
};

// The title bar takes the selection's colours while its window is active, and the inactive
// window's colours otherwise.
void TitleBarRulesTest::titleColoursFollowTheActiveWindow() {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(4, 5, 6));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(7, 8, 9));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(10, 11, 12));
    QWidget window;
    window.setPalette(palette);
    QWidget other;
    for (QWidget* shown : {&window, &other}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }

    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    TTitleColours colours = TitleColours(&window);
    QCOMPARE(colours.background, QColor(1, 2, 3));
    QCOMPARE(colours.text, QColor(4, 5, 6));

    other.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
    colours = TitleColours(&window);
    QCOMPARE(colours.background, QColor(7, 8, 9));
    QCOMPARE(colours.text, QColor(10, 11, 12));
}

QTEST_MAIN(TitleBarRulesTest)
#include "TitleBarRulesTest.moc"
