// TextFileSize.h: the largest text file the game will read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Level and tier files are a few KB and a long recorded session a few MB. A file beyond this is
/// damaged or not the game's, and parsing it would cost many times its size in memory.
inline constexpr std::uintmax_t kLargestTextFile = std::uintmax_t{16} << 20;

/// Why a text file of `bytes` is not read ("it is 80 MiB; ..."), or nothing when it may be.
inline std::optional<std::string> TextFileTooLarge(std::uintmax_t bytes) {
    if (bytes <= kLargestTextFile) return std::nullopt;
    return "it is " + std::to_string(bytes >> 20) + " MiB; a text file the game reads is at most " +
           std::to_string(kLargestTextFile >> 20) + " MiB";
}

}  // namespace engine
