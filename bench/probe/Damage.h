// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>

namespace probe {

// The X DAMAGE extension, spoken directly over libxcb, so the probe needs no
// more than libxcb itself. Raw rectangles: one event for every drawing
// request that touches a watched window, nothing to acknowledge.
class Damage {
public:
    struct Event {
        xcb_drawable_t drawable;
        xcb_rectangle_t area;
    };

    explicit Damage(xcb_connection_t* connection);

    bool present() const { return firstEvent_ != 0; }

    // Reports drawing to `window` from now on.
    void watch(xcb_window_t window);

    // True, and the event decoded, if `event` is a DamageNotify.
    bool decode(const xcb_generic_event_t* event, Event& out) const;

private:
    xcb_connection_t* connection_;
    xcb_extension_t extension_{"DAMAGE", 0};
    std::uint8_t firstEvent_ = 0;
};

} // namespace probe
