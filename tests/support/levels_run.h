// levels_run.h: runs a built program of this project (or a command) from a test and keeps what
// it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace slipway::testing {

struct ProgramRun {
    int code = -1;    ///< the exit status, -1 when it did not exit normally
    std::string out;  ///< stdout and stderr together
};

/// Runs a shell `command`, its stderr folded into its stdout.
inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Runs `program` (a file in the build folder) with `args`.
inline ProgramRun RunProgram(const std::string& program, const std::string& args) {
    return RunCommand(std::string(SLIPWAY_BINARY_DIR) + "/" + program + " " + args);
}

}  // namespace slipway::testing
