// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace moq {

// Standard error as the libraries write it themselves, with write(2) and
// not through Qt's message handler, held in a file of its own while it is
// held: libxcb prints an X server's refusal of a connection that way (an
// XWayland that asks for an authorisation no one gave), before Qt, finding
// that platform fails, goes on to the next. Where no such file can be made,
// or standard error is closed, nothing is held.
class HeldStandardError {
public:
    HeldStandardError();
    ~HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // How much has been written so far: a mark for release.
    std::size_t written() const;
    // Standard error back as it was, and what was written from `from` on
    // written to it. Once released, nothing more is held.
    void release(std::size_t from = 0);
    // Standard error back, and what was written dropped.
    void drop();

private:
    int held_ = -1;  // the file standard error is written to meanwhile
    int saved_ = -1; // standard error as it was
};

} // namespace moq
