// SPDX-License-Identifier: MIT
#include "shell/HeldStandardError.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <vector>

namespace moq {
namespace {

// A descriptor of ours never takes the place of a closed standard input or
// output, where what the program writes there would end up.
int pastStandardOnes(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) {
        return fd;
    }
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

} // namespace

HeldStandardError::HeldStandardError() {
    std::fflush(stderr);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (saved_ < 0) {
        return;
    }
    held_ = pastStandardOnes(memfd_create("moq-held-stderr", MFD_CLOEXEC));
    if (held_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        drop();
    }
}

HeldStandardError::~HeldStandardError() {
    release();
}

std::size_t HeldStandardError::written() const {
    struct stat status; // filled in by fstat
    if (held_ < 0 || fstat(held_, &status) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(status.st_size);
}

void HeldStandardError::release(std::size_t from) {
    if (saved_ < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    if (held_ < 0) {
        return;
    }
    std::vector<char> chunk(4096);
    auto at = static_cast<off_t>(from);
    for (ssize_t got = 0; (got = pread(held_, chunk.data(), chunk.size(), at)) > 0; at += got) {
        for (ssize_t put = 0, done = 0; done < got; done += put) {
            put = write(STDERR_FILENO, chunk.data() + done, static_cast<std::size_t>(got - done));
            if (put <= 0) {
                break;
            }
        }
    }
    close(held_);
    held_ = -1;
}

void HeldStandardError::drop() {
    release(static_cast<std::size_t>(-1) >> 1);
}

} // namespace moq
