// Platform code: libwayland-client, where the build found it (Linux desktops and phones);
// elsewhere nothing is asked.
#include "app/WaylandSeat.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(ORVANE_HAVE_WAYLAND_CLIENT)
#include <wayland-client.h>

#include <cstring>
#endif

// Lists the compositor's globals over a short-lived connection of its own, closed again before the
// variable is set.
void WaylandSeat::leaveOutInputMethodWithoutOne()
{
#if defined(ORVANE_HAVE_WAYLAND_CLIENT)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An explicit QT_QPA_PLATFORM outweighs the session type: "offscreen" inside a Wayland session
    // stops here, while "wayland-egl" passes by its prefix.
    const bool wayland = platform.startsWith("wayland")
        || (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland");
    if (!wayland || qEnvironmentVariableIsSet("QT_IM_MODULE"))
        return;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return; // Qt says why it cannot connect
    bool hasSeat = false;
    static const wl_registry_listener listener
        = {[](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
               if (std::strcmp(interface, wl_seat_interface.name) == 0)
                   *static_cast<bool *>(data) = true;
           },
            [](void *, wl_registry *, uint32_t) {}};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &hasSeat);
    // The listener runs only while events are dispatched. The roundtrip blocks until the
    // compositor has answered the registry request, so hasSeat is settled once it returns.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!hasSeat)
        qputenv("QT_IM_MODULE", "none");
#endif
}
