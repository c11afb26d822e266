#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <optional>

// What an error box showed before it was answered with a click on OK.
struct SeenBox {
    QString title;
    QString text;
    QString accessibleText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool okButton = false;
    // What a screen reader hears of the OK button beside its name.
    QString okDescription;
    bool windowVisible = false;
    Qt::TextFormat format = Qt::AutoText;
    // The window the box belongs to: it opens over that and blocks it.
    const QWidget* owner = nullptr;
    QRect frame;
    QRect okButtonOnScreen;
    // The text as the screen showed it, where asked for, and the box's colours.
    QImage textOnScreen;
    QRgb background = 0;
    QRgb ink = 0;
};

// Watches for the next modal message box, records it and clicks its OK button. While one is
// alive, a box is expected.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(const QWidget* window);

    static constexpr char Name[] = "BoxAnswerer";
    std::optional<SeenBox> Seen;
    // Whether to read the text off the screen before answering, once it is drawn there.
    bool ReadsTextOffScreen = false;

private:
    void Answer();

    const QWidget* Window;
    QTimer Poll;
};

// A message box that no test waits for (say, the pane could not start) would block the test
// until CTest's timeout: the tests end at once instead, with the box's text.
class UnexpectedBoxStop : public QObject {
public:
    UnexpectedBoxStop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
