// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

struct xcb_connection_t;

namespace moq {

// Made before QApplication: checks that a display can be opened and, when
// none can, says why on standard error so the program can end with status 1
// where Qt would abort. The X connection that found the display stays open
// until Qt has its own: an X server with no other client resets when its
// last one leaves, and Qt's connection must not meet that reset.
class StartDisplay {
public:
    StartDisplay(int argc, char* argv[]);
    ~StartDisplay();
    StartDisplay(const StartDisplay&) = delete;
    StartDisplay& operator=(const StartDisplay&) = delete;

    bool missing() const { return missing_; }
    // Once QApplication holds its own connection.
    void release() { x11_.reset(); }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> x11_;
    bool missing_ = false;
};

} // namespace moq
