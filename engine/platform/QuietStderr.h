// QuietStderr.h: stderr sent to /dev/null for a while, for libraries that print their own noise.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

/// While it lives, whatever is written to the process's stderr (file descriptor 2) is dropped.
/// The sound libraries below SDL (ALSA above all) print a screenful of their own errors when there
/// is no sound card; the caller says what happened in one line instead.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;             // deleted on purpose: one redirection
    QuietStderr& operator=(const QuietStderr&) = delete;  // deleted on purpose

private:
    int saved_ = -1;
};

}  // namespace engine
