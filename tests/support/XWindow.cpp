/*
 * Talks to the X server through xcb. On the application's own connection it checks for a window
 * manager, reads a window's map state and sends a close request; TMapWatch opens a second
 * connection that listens on the root window for maps. Atoms are interned by name on each use.
 * TMapWatch's timer drains events every 10 ms, so that a window's id can still be matched to a
 * live Qt window.
 */
#include "XWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>

namespace {

xcb_connection_t* XConnection() {
    // Null where the application does not run on the X11 platform.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const QByteArray& name) {
    xcb_connection_t* connection = XConnection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    // A failed request gives a null reply, turned into XCB_ATOM_NONE; xcb allocates the reply, so
    // it is freed here.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

bool WindowManagerRuns() {
    xcb_connection_t* connection = XConnection();
    // The first screen's root is used.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Reads one 32-bit unit of _NET_SUPPORTING_WM_CHECK from the root; any value there counts as a
    // running window manager.
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0,
                         1),
        nullptr);
    const bool found = property && xcb_get_property_value_length(property) > 0;
    free(property);
    return found;
}

int MapState(const QWidget* window) {
    xcb_connection_t* connection = XConnection();
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window->winId())), nullptr);
    // -1 stands for a failed query, beside xcb's map states 0 to 2.
    const int state = attributes ? attributes->map_state : -1;
    free(attributes);
    return state;
}

void RequestCloseOverX(QWidget* window) {
    xcb_connection_t* connection = XConnection();
    QVERIFY(connection);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the window with no event mask, so only its owning client gets it; flushed so it
    // leaves now rather than with Qt's next flush.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

TMapWatch::TMapWatch() : Connection(xcb_connect(nullptr, nullptr)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    // Substructure notify on the root reports the map of every top-level window.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(xcb_request_check(Connection, xcb_change_window_attributes_checked(
                                           Connection, root, XCB_CW_EVENT_MASK, &events)));
    connect(&Reader, &QTimer::timeout, this, &TMapWatch::ReadMaps);
    Reader.start(10);
}

TMapWatch::~TMapWatch() {
    xcb_disconnect(Connection);
}

QStringList TMapWatch::Mapped() {
    // A round trip first, so that every map the server made before now has been sent here.
    free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    ReadMaps();
    return Seen;
}

void TMapWatch::ReadMaps() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
        // The high bit marks events sent by another client; it is masked off so those count too.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            const QWindowList ours = QGuiApplication::allWindows();
            // The handle check comes first because winId would create a native window for a
            // QWindow that has none.
            const auto known = std::find_if(ours.begin(), ours.end(), [window](QWindow* each) {
                return each->handle() && each->winId() == window;
            });
            const QString kind = known == ours.end() ? QStringLiteral("gone or not this program's")
                                                     : (*known)->metaObject()->className();
            if (kind != "QShapedPixmapWindow") {
                Seen << QStringLiteral("0x%1 (%2)").arg(window, 0, 16).arg(kind);
            }
        }
        free(event);
    }
}
