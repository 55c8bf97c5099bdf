/*
 * Empties the X11 properties that hold a window's title, over the connection Qt already has open;
 * built without XCB, the function does nothing.
 */
#include "platform/qt/nativetitle.h"

#include <QGuiApplication>
#include <QWidget>

#if ZYKLOMAT_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // Waits for the server's answer; xcb allocates the reply and leaves it to the caller to free.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

}  // namespace

void ClearNativeTitle(QWidget *window) {
    // Also keeps winId() below from forcing the native window into being.
    if (!window->testAttribute(Qt::WA_WState_Created)) return;  // Qt titles it when it creates it
    // The offscreen platform answers as X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Zero elements in replace mode leave the property present but empty. WM_NAME is emptied too,
    // since a window manager may fall back to it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // xcb buffers requests, so without this the change could wait unsent.
    xcb_flush(connection);
}

#else

void ClearNativeTitle(QWidget *) {}

#endif
