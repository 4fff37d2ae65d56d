// UrlOpener.h: opens a web address in the desktop's default browser.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Only http and https addresses are opened, by running the desktop's opener ("xdg-open") with
/// the address as its one argument: no shell reads it, so "&", "?", "#" and "=" stay part of the
/// link. Any other scheme (file:, javascript:, a bare path) is refused with a warning in the log.
class UrlOpener {
public:
    UrlOpener() = delete;  // deleted on purpose: static operations only

    /// Starts `program` with `arguments`; true when it could be started.
    using Runner =
        std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

    /// True when the address was handed to the opener.
    static bool Open(const std::string& url);
    /// True for an address that starts with "http://" or "https://" (any case).
    static bool IsWebAddress(const std::string& url);
    /// Replaces the program runner for the current engine (tests, the browser); an empty one
    /// restores spawning the real program.
    static void SetRunner(Runner runner);
};

}  // namespace engine
