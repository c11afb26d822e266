#include "window/SubnetWindow.h"

#include "SubnetTable.h"
#include "app/Application.h"
#include "app/HandlerBoundary.h"
#include "appearance/Artwork.h"
#include "appearance/BevelPanel.h"
#include "appearance/ButtonFaces.h"
#include "appearance/ButtonGlyph.h"
#include "appearance/CaptionColour.h"
#include "appearance/FittingWindowFont.h"
#include "appearance/FocusRing.h"
#include "appearance/LayoutScale.h"
#include "appearance/WindowFont.h"
#include "panehost/BrowserPane.h"
#include "panehost/DropsFromPane.h"
#include "resultlist/ListCellDelegate.h"
#include "resultlist/ListCopyMenu.h"
#include "resultlist/ResultListView.h"
#include "text/WholeCharacters.h"
#include "titlebar/TitleStrip.h"
#include "window/FirstLineOnly.h"
#include "window/FocusEscapeKeys.h"
#include "window/FormDesign.h"
#include "window/NativeWindowWatch.h"
#include "window/SpokenNote.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr char WindowCaption[] = "Sorvan IP Subnet Calc";
// What screen readers call the controls whose captions do not say it.
constexpr char ListName[] = "Subnets";
constexpr char BannerName[] = "Sorvan IP Subnet Calculator";
constexpr char BannerDescription[] = "Banner";
constexpr int LongestSpokenAddress = 64;
using FormDesign::ListColumns;

QList<QIcon> LoadImageList() {
    QList<QIcon> pictures;
    for (int index = 0; index < 5; ++index) {
        pictures.append(ArtworkIcon(QStringLiteral("row-%1.png").arg(index)));
    }
    return pictures;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 72, 96, 128, 256}) {
        icon.addPixmap(
            QPixmap::fromImage(ArtworkImage(QStringLiteral("subnetcalc-%1.png").arg(size))));
    }
    return icon;
}

// Navy where it reads well on what the caption stands on; on a dark theme, a lighter tint.
void UseCaptionColour(QWidget* widget, const QList<QColor>& backgrounds) {
    QPalette palette = widget->palette();
    const QColor caption = CaptionColour(backgrounds);
    palette.setColor(QPalette::WindowText, caption);
    palette.setColor(QPalette::ButtonText, caption);
    widget->setPalette(palette);
}

int LogicalDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// Without a screen to measure, the window keeps its size for the density.
QSize AvailableScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Screen readers introduce a top-level window by its role; a plain QWidget calls itself a client
// area, so this window says it is a window.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TfmIpaddress::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

bool UnderWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QList<QStandardItem*> RowItems(const calc::TSubnetRow& row, const QIcon& picture) {
    auto* first = new QStandardItem(picture, QString::fromStdString(row.IpQty));
    first->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    QList<QStandardItem*> items{first};
    for (const std::string* text : {&row.StartIp, &row.EndIp, &row.SubnetMask, &row.BroadcastIp}) {
        auto* item = new QStandardItem(QString::fromStdString(*text));
        item->setFlags(Qt::ItemIsEnabled);
        items.append(item);
    }
    return items;
}

// Read out once a calculation has filled the list, for example "9 subnets for 192.168.1.10": the
// focus stays in the address box, and nothing else tells a screen-reader user that the address
// was taken. An address too long to listen to is cut short; the list holds it whole.
QString CalculationNoteText(const calc::TSubnetRows& rows) {
    const QString address =
        CutShort(QString::fromStdString(rows.front().StartIp), LongestSpokenAddress);
    return QStringLiteral("%1 subnets for %2").arg(rows.size()).arg(address);
}

} // namespace

TfmIpaddress::TfmIpaddress(const QUrl& startPage, QWidget* parent)
    : QWidget(parent), ListView(new TResultListView(this)), Panel1(new TBevelPanel(this)),
      WebBrowser(new TBrowserPane(Panel1)), IpaddressEdit(new QLineEdit(this)),
      BitBtn1(new QPushButton(this)), StaticText1(new QLabel(this)), Image1(new QLabel(this)),
      ImageList1(LoadImageList()), StartPage(startPage),
      FormFont(FittingWindowFont(LogicalDotsPerInch(), AvailableScreenSize())),
      DigitHeight(QFontMetrics(FormFont).height()),
      ListItems(new QStandardItemModel(0, ListColumns.size(), this)), Notes(new TSpokenNote(this)) {
    setObjectName("fmIpaddress");
    QAccessible::installFactory(WindowAccessible);
    QuitWhenNativeWindowIsDestroyed(this);
    TakeFocusEscapeKeys(this, [this](bool next) { focusNextPrevChild(next); });
    SetUpWindow();
    SetUpListView();
    SetUpBrowserPane();
    SetUpAddressControls();
    // The first control in tab order has the focus when the window first becomes active.
    ListView->setFocus();
    RunHandler([this] { FormCreate(); });
}

int TfmIpaddress::Scaled(int designLength) const {
    return ScaleLength(designLength, DigitHeight);
}

int TfmIpaddress::TopInset() const {
    return TitleStrip ? TitleStrip->height() : 0;
}

QSize TfmIpaddress::WindowSize() const {
    return {Scaled(DesignClientWidth), TopInset() + Scaled(DesignClientHeight)};
}

// The window's own components start below its title bar; a component inside another (the pane in
// its panel) is placed within that one.
void TfmIpaddress::Place(QWidget* widget, const FormDesign::TRect& design) const {
    const int inset = widget->parentWidget() == this ? TopInset() : 0;
    widget->setGeometry(Scaled(design.left), inset + Scaled(design.top), Scaled(design.width),
                        Scaled(design.height));
}

void TfmIpaddress::SetUpWindow() {
    setWindowTitle(QString::fromUtf8(WindowCaption));
    setWindowIcon(ApplicationIcon());
    setFont(FormFont);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Under Wayland the compositor may draw no title bar, and the ones Qt draws instead always
    // offer maximize: the window draws its own.
    const bool wayland = UnderWayland();
    if (wayland) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        TitleStrip = new TTitleStrip(this, Scaled(FormDesign::TitleStripHeight),
                                     TTitleStrip::TKind::MainWindow);
        TitleStrip->setGeometry(0, 0, Scaled(DesignClientWidth), TitleStrip->height());
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    }
    // A fixed size. A Wayland compositor may still maximize the window (with a key of its own)
    // or resize it, also to less than the window's size on a small screen, and ends a program
    // whose window does not take the size it was given; there the window takes it, and goes
    // straight back to its own.
    if (!wayland) {
        setFixedSize(WindowSize());
    }
    resize(WindowSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    Image1->setObjectName("Image1");
    // The icon picks the banner drawn for the screen's density ("@2x") and keeps it crisp.
    Image1->setPixmap(
        ArtworkIcon(QStringLiteral("banner.gif"))
            .pixmap(QSize(FormDesign::BannerPictureWidth, FormDesign::BannerPictureHeight),
                    devicePixelRatioF()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(QString::fromUtf8(BannerName));
    Image1->setAccessibleDescription(QString::fromUtf8(BannerDescription));
    Place(Image1, FormDesign::Image1);
    Image1->lower();
}

void TfmIpaddress::SetUpListView() {
    ListView->setObjectName("ListView");
    ListView->setAccessibleName(QString::fromUtf8(ListName));
    Place(ListView, FormDesign::ListView);
    ListView->setModel(ListItems);
    ListView->setItemDelegate(new TListCellDelegate(ListView));
    ListView->setRootIsDecorated(false);
    ListView->setItemsExpandable(false);
    ListView->setUniformRowHeights(true);
    ListView->setSortingEnabled(false);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ListView->setEditTriggers(QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed);
    ListView->setIconSize(QSize(FormDesign::RowIconSide, FormDesign::RowIconSide));
    OfferCopyFrom(ListView, [this](const QString& note) { Notes->Say(note); });

    for (int column = 0; column < int(ListColumns.size()); ++column) {
        auto* header = new QStandardItem(QString::fromUtf8(ListColumns[column].caption));
        if (column == 0) {
            header->setIcon(ImageList1.front());
        }
        ListItems->setHorizontalHeaderItem(column, header);
    }
    QHeaderView* header = ListView->header();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < int(ListColumns.size()); ++column) {
        header->resizeSection(column, Scaled(ListColumns[column].width));
    }
}

void TfmIpaddress::SetUpBrowserPane() {
    Panel1->setObjectName("Panel1");
    Panel1->setFocusPolicy(Qt::NoFocus);
    Place(Panel1, FormDesign::Panel1);

    WebBrowser->setObjectName("WebBrowser");
    Place(WebBrowser, FormDesign::WebBrowser);
    connect(WebBrowser, &TBrowserPane::StartFailed, this,
            [](const QString& reason) { TApplication::HandleException(reason); });
}

void TfmIpaddress::SetUpAddressControls() {
    IpaddressEdit->setObjectName("IpaddressEdit");
    IpaddressEdit->setMaxLength(std::numeric_limits<int>::max());
    IpaddressEdit->setValidator(new TFirstLineOnly(IpaddressEdit));
    const FormDesign::TRect& edit = FormDesign::IpaddressEdit;
    IpaddressEdit->setGeometry(Scaled(edit.left), TopInset() + Scaled(edit.top), Scaled(edit.width),
                               QFontMetrics(font()).height() +
                                   FormDesign::IpaddressEditFramePixels);

    // The captions' size follows the measured digit height from the design size, as the layout
    // does; the window font has already been scaled for the screen's density.
    QFont captionFont = font();
    captionFont.setPixelSize(Scaled(WindowFontDesignPixels));

    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setText("Start");
    BitBtn1->setFont(captionFont);
    BitBtn1->setIcon(ButtonGlyph({ArtworkImage(QStringLiteral("start-glyph.png")),
                                  ArtworkImage(QStringLiteral("start-glyph@2x.png"))}));
    BitBtn1->setIconSize(QSize(GlyphSide, GlyphSide));
    BitBtn1->setDefault(true);
    ShowFocusRing(BitBtn1);
    BitBtn1->installEventFilter(this);
    RefuseDropsFrom(WebBrowser, IpaddressEdit);
    Place(BitBtn1, FormDesign::BitBtn1);
    UseCaptionColour(BitBtn1, PaintedButtonFaces(BitBtn1));
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { RunHandler([this] { BitBtn1Click(); }); });

    StaticText1->setObjectName("StaticText1");
    StaticText1->setText("IP Address:");
    StaticText1->setFont(captionFont);
    // It stands on the window, which is filled with the button-face colour.
    UseCaptionColour(StaticText1, {palette().color(backgroundRole())});
    StaticText1->setMargin(FormDesign::StaticText1Margin);
    StaticText1->setBuddy(IpaddressEdit);
    StaticText1->move(Scaled(FormDesign::StaticText1Left),
                      TopInset() + Scaled(FormDesign::StaticText1Top));
    StaticText1->resize(StaticText1->sizeHint());
}

// The pane starts its page by itself once the window is on screen and the user has paused;
// nothing in the window waits for the page.
void TfmIpaddress::FormCreate() {
    WebBrowser->Start(StartPage);
}

void TfmIpaddress::BitBtn1Click() {
    const auto rows = calc::BuildSubnetRows(IpaddressEdit->text().toStdString());
    if (rows) {
        ShowRows(*rows);
        Notes->Say(CalculationNoteText(*rows));
    }
}

void TfmIpaddress::FormClose(QCloseEvent* event) {
    setAttribute(Qt::WA_DeleteOnClose);
    event->accept();
}

void TfmIpaddress::ShowRows(const calc::TSubnetRows& rows) {
    ListItems->removeRows(0, ListItems->rowCount());
    for (const calc::TSubnetRow& row : rows) {
        ListItems->appendRow(RowItems(row, ImageList1.front()));
    }
}

// Enter runs Start from the list, the address box and the button; inside the browser pane the
// page has it. Shift, Ctrl or Alt held means something else.
bool TfmIpaddress::IsStartKey(const QKeyEvent* event) const {
    const bool enter = IsEnterKey(event);
    const bool modified =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QWidget* focus = focusWidget();
    const bool fromControl = focus == ListView || focus == IpaddressEdit || focus == BitBtn1;
    return enter && !modified && fromControl;
}

void TfmIpaddress::keyPressEvent(QKeyEvent* event) {
    if (IsStartKey(event)) {
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab go round the window's four stops, whatever order the engine's widgets joined
// the focus chain in. Inside the page the page moves the focus first and hands it on here at its
// ends.
bool TfmIpaddress::focusNextPrevChild(bool next) {
    std::vector<QWidget*> stops;
    // The pane is no stop while it has no page to show.
    for (QWidget* stop : std::array<QWidget*, 4>{ListView, WebBrowser, IpaddressEdit, BitBtn1}) {
        if (stop->focusPolicy() & Qt::TabFocus) {
            stops.push_back(stop);
        }
    }
    const QWidget* focus = focusWidget();
    const auto current = std::find_if(stops.begin(), stops.end(), [focus](const QWidget* stop) {
        return stop == focus || stop->isAncestorOf(focus);
    });
    // From none of them, as if from the last for Tab and from the first for Shift+Tab: Qt's own
    // order would lead into the engine's widgets.
    const std::size_t from = current != stops.end() ? std::size_t(current - stops.begin())
                             : next                 ? stops.size() - 1
                                                    : 0;
    const std::size_t target = (from + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// As the default button, BitBtn1 would click on Enter whatever modifiers are held; Enter on it
// follows the window's rule instead. The window filters BitBtn1's events alone.
bool TfmIpaddress::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfmIpaddress::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        QTimer::singleShot(0, this, [this] { showNormal(); });
    }
    QWidget::changeEvent(event);
}

void TfmIpaddress::resizeEvent(QResizeEvent* event) {
    if (size() != WindowSize() && windowState() == Qt::WindowNoState) {
        QTimer::singleShot(0, this, [this] { resize(WindowSize()); });
    }
    QWidget::resizeEvent(event);
}

void TfmIpaddress::closeEvent(QCloseEvent* event) {
    RunHandler([this, event] { FormClose(event); });
}
