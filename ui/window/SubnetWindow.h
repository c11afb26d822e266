#pragma once

#include "SubnetTable.h"
#include "panehost/StartPageUrl.h"
#include "window/FormDesign.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class TBevelPanel;
class TBrowserPane;
class TSpokenNote;
class TTitleStrip;

// The calculator's one window: banner, address box, Start button, result list and browser pane.
// Its class, component and handler names are those of the form's design (see FormDesign.h).
class TfmIpaddress : public QWidget {
    Q_OBJECT

public:
    explicit TfmIpaddress(const QUrl& startPage = QUrl(QString::fromUtf8(DefaultStartPageUrl)),
                          QWidget* parent = nullptr);

    // Components, in tab order first and the rest after.
    QTreeView* const ListView;
    TBevelPanel* const Panel1;
    TBrowserPane* const WebBrowser;
    QLineEdit* const IpaddressEdit;
    QPushButton* const BitBtn1;
    QLabel* const StaticText1;
    QLabel* const Image1;
    const QList<QIcon> ImageList1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void FormClose(QCloseEvent* event);

    int Scaled(int designLength) const;
    int TopInset() const;
    QSize WindowSize() const;
    void Place(QWidget* widget, const FormDesign::TRect& design) const;
    void SetUpWindow();
    void SetUpListView();
    void SetUpBrowserPane();
    void SetUpAddressControls();
    bool IsStartKey(const QKeyEvent* event) const;
    void ShowRows(const calc::TSubnetRows& rows);

    const QUrl StartPage;
    const QFont FormFont;
    const int DigitHeight;
    QStandardItemModel* const ListItems;
    // Told to screen-reader users: what a calculation or a copy did.
    TSpokenNote* const Notes;
    // The window's own title bar, under Wayland; else none.
    TTitleStrip* TitleStrip = nullptr;
};
