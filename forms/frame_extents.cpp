#include "forms/frame_extents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>) && defined(POMVAREL_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>
#define POMVAREL_X11 1
#endif

namespace forms {

#ifdef POMVAREL_X11
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool rootSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
                  xcb_atom_t wanted) {
    const auto cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4);
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16;
}

} // namespace
#endif

void requestFrameExtents(QWidget& window) {
    window.winId();
#ifdef POMVAREL_X11
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return; // another platform, or offscreen: the margins are known already
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    // All three requests go out before the first reply is awaited: one round trip, not three.
    const auto supportedCookie = askAtom(connection, "_NET_SUPPORTED");
    const auto requestCookie = askAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = askAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t supported = atomOf(connection, supportedCookie);
    const xcb_atom_t request = atomOf(connection, requestCookie);
    const xcb_atom_t extents = atomOf(connection, extentsCookie);
    if (!supported || !request || !extents ||
        !rootSupports(connection, screen->root, supported, request))
        return; // no window manager that tells, so no frame to count

    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers within milliseconds; a silent one costs at most this bound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!hasProperty(connection, id, extents) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Qt takes the margins in when it handles the property's change.
    // Only the window system's own events: no click may reach a handler from in here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
#endif
}

} // namespace forms
