// PageAddress.h: where the game's web page is served, for the links to shared levels.
#pragma once

#include <string>

namespace engine {

class PageAddress {
public:
    PageAddress() = delete;  // deleted on purpose: static operations only

    /// The page's address: the one the page itself was opened at, in a browser; elsewhere the
    /// build's choice (the CMake cache variable SLIPWAY_PAGE_ADDRESS; by default
    /// "http://127.0.0.1:8080/", where `./do web-serve` serves the page).
    static std::string Get();
    /// Set by the page, which knows its own address; kept for the process.
    static void Set(std::string address);
};

}  // namespace engine
