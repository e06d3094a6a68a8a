// SPDX-License-Identifier: MIT
#include "Damage.h"

#include <cstdlib>
#include <sys/uio.h>

namespace probe {
namespace {

constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kCreate = 1;
constexpr std::uint8_t kReportRawRectangles = 0;

struct QueryVersionRequest {
    std::uint8_t major;
    std::uint8_t minor;
    std::uint16_t length;
    std::uint32_t clientMajor;
    std::uint32_t clientMinor;
};

struct CreateRequest {
    std::uint8_t major;
    std::uint8_t minor;
    std::uint16_t length;
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    std::uint8_t pad[3];
};

struct NotifyEvent {
    std::uint8_t responseType;
    std::uint8_t level;
    std::uint16_t sequence;
    std::uint32_t drawable;
    std::uint32_t damage;
    std::uint32_t timestamp;
    xcb_rectangle_t area;
    xcb_rectangle_t geometry;
};
static_assert(sizeof(NotifyEvent) == 32);

// libxcb fills in the major opcode and the length; it needs two spare
// iovecs in front of the request.
template <typename Request>
unsigned send(xcb_connection_t* c, xcb_extension_t* ext, std::uint8_t opcode, bool isVoid,
              Request& request) {
    const xcb_protocol_request_t protocol{1, ext, opcode,
                                          isVoid ? std::uint8_t{1} : std::uint8_t{0}};
    iovec parts[3]{};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    // Errors of void requests come back as events, which the probe skips.
    return xcb_send_request(c, isVoid ? 0 : XCB_REQUEST_CHECKED, parts + 2, &protocol);
}

} // namespace

Damage::Damage(xcb_connection_t* connection) : connection_(connection) {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection_, &extension_);
    if (!data || !data->present) {
        return;
    }
    // The protocol wants the version exchanged before any other request.
    QueryVersionRequest request{0, kQueryVersion, 0, 1, 1};
    const unsigned sequence = send(connection_, &extension_, kQueryVersion, false, request);
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(connection_, sequence, &error);
    std::free(error);
    if (reply) {
        firstEvent_ = data->first_event;
    }
    std::free(reply);
}

void Damage::watch(xcb_window_t window) {
    if (!present()) {
        return;
    }
    CreateRequest request{
        0, kCreate, 0, xcb_generate_id(connection_), window, kReportRawRectangles, {0, 0, 0}};
    // A window that is already gone just yields an error event.
    send(connection_, &extension_, kCreate, true, request);
}

bool Damage::decode(const xcb_generic_event_t* event, Event& out) const {
    if (!present() || (event->response_type & 0x7f) != firstEvent_) {
        return false;
    }
    const auto* notify = reinterpret_cast<const NotifyEvent*>(event);
    out.drawable = notify->drawable;
    out.area = notify->area;
    return true;
}

} // namespace probe
