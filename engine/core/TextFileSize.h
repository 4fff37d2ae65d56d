// TextFileSize.h: the largest text file the game will read, checked while it is read.
#pragma once

#include <cstdint>
#include <istream>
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

/// Reads `in` to its end into `text`, stopping once it holds more than kLargestTextFile: a
/// device or a pipe has no size to check first, and may never end. `expected`, the size the
/// file had when it was looked at (0: not known), sizes the first read, so a small file is not
/// read into a large cleared buffer. Why it stopped, or nothing when it read everything (a
/// read error shows in `in.bad()`).
inline std::optional<std::string> ReadLimitedText(std::istream& in, std::string& text,
                                                  std::uintmax_t expected = 0) {
    constexpr size_t kPiece = size_t{1} << 16;  // read straight into the text, in large pieces
    // One more than expected, so that a file read whole meets its end in the first read.
    size_t piece = expected > 0 && expected < kLargestTextFile ? size_t(expected) + 1 : kPiece;
    size_t length = 0;
    while (in) {
        text.resize(length + piece);
        in.read(text.data() + length, static_cast<std::streamsize>(piece));
        piece = kPiece;
        length += static_cast<size_t>(in.gcount());
        if (length > kLargestTextFile) {
            text.clear();
            return "it holds more than " + std::to_string(kLargestTextFile >> 20) +
                   " MiB; a text file the game reads is at most " +
                   std::to_string(kLargestTextFile >> 20) + " MiB";
        }
    }
    text.resize(length);
    return std::nullopt;
}

}  // namespace engine
