// SPDX-License-Identifier: MIT
#include "shell/StartDisplay.h"

#include "shell/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace moq {
namespace {

bool socketAccepts(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool accepted =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return accepted;
}

} // namespace

void StartDisplay::Disconnect::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

StartDisplay::StartDisplay(int argc, char* argv[]) {
    // The same connection Qt's xcb plugin makes.
    const auto x11Opens = [this](const std::string& display) {
        x11_.reset(xcb_connect(display.c_str(), nullptr));
        if (xcb_connection_has_error(x11_.get()) != 0) {
            x11_.reset();
            return false;
        }
        return true;
    };
    const char* const* args = argv;
    const std::string message = missingDisplayMessage(
        {args, static_cast<std::size_t>(argc)}, [](const char* name) { return std::getenv(name); },
        {x11Opens, socketAccepts});
    if (!message.empty()) {
        missing_ = true;
        std::fputs(message.c_str(), stderr);
    }
}

StartDisplay::~StartDisplay() = default;

} // namespace moq
