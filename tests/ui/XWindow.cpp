/*
 * Reaches the X server through the xcb connection that Qt's X11 platform exposes, to learn what Qt
 * does not report: whether a window manager announces itself, whether a window is mapped, and to
 * send a window the close request a window manager's button sends. Atoms are interned by name on
 * each call, and every xcb reply is freed after its one value is read. Off X11 the connection is
 * nullptr, which only RequestCloseOverX checks.
 */
#include "XWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

namespace {

// nullptr when the application runs on another platform, such as Wayland.
xcb_connection_t* XConnection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const QByteArray& name) {
    xcb_connection_t* connection = XConnection();
    // With only_if_exists 0 the server creates the atom if it is new; a missing reply yields
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

bool WindowManagerRuns() {
    xcb_connection_t* connection = XConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0,
                         1),
        nullptr);
    // A running window manager puts a window id on the root window; an empty or absent value means
    // none announced itself.
    const bool found = property && xcb_get_property_value_length(property) > 0;
    free(property);
    return found;
}

int MapState(const QWidget* window) {
    xcb_connection_t* connection = XConnection();
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window->winId())), nullptr);
    // -1 when the server returns no attributes; otherwise xcb's unmapped, unviewable or viewable
    // state.
    const int state = attributes ? attributes->map_state : -1;
    free(attributes);
    return state;
}

void RequestCloseOverX(QWidget* window) {
    xcb_connection_t* connection = XConnection();
    // QVERIFY returns early from this void helper, recording a test failure.
    QVERIFY(connection);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, X delivers the event to the client that created the window, which
    // is the test program itself; the flush sends the buffered request at once.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}
