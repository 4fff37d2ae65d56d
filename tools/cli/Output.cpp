// Output.cpp: flushing stdout before the exit, and saying when it failed.
#include "tools/cli/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace slipway::cli {

int ExitCodeAfterOutput(int code, const std::string& program) {
    errno = 0;
    std::cout.flush();
    const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed) return code;
    std::cerr << program
              << ": cannot write the output: " << (errno ? std::strerror(errno) : "write error")
              << "\n";
    return code == 0 ? 1 : code;
}

}  // namespace slipway::cli
