// LevelFileText.cpp: writing level and tier files.
#include "game/level/LevelFileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/TextFileSize.h"
#include "engine/json/Json.h"

namespace slipway {

// Only the name goes through the JSON writer, so quotes and backslashes in it come out escaped;
// the rest is put together by hand to keep one board row to a line.
std::string LevelFileText(const Board& board, const std::string& mapName) {
    std::string text = "{\n  \"MapName\": " + engine::Json(mapName).dump() + ",\n";
    text += "  \"Columns\": " + std::to_string(board.size()) + ",\n";
    // The first row stands for them all, so the board must be rectangular; an empty board gives 0
    // without touching board[0].
    text += "  \"Rows\": " + std::to_string(board.empty() ? 0 : board[0].size()) + ",\n";
    text += "  \"Version\": \"1\",\n  \"Values\": [\n";
    for (size_t r = 0; r < board.size(); ++r) {
        text += "    ";
        for (size_t c = 0; c < board[r].size(); ++c) {
            text += std::to_string(board[r][c]);
            // A comma follows each value but the last of the last row: {{1, 2}, {3, 4}} gives "1,
            // 2," and then "3, 4".
            if (c + 1 < board[r].size() || r + 1 < board.size())
                text += c + 1 < board[r].size() ? ", " : ",";
        }
        text += '\n';
    }
    text += "  ]\n}\n";
    return text;
}

std::string TierFileText(const std::vector<TierEntry>& entries) {
    std::string text = "{\"levels\":[\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const TierEntry& e = entries[i];
        const engine::Json entry = {{"map", e.map},
                                    {"spawn", {{"x", e.spawn.x}, {"y", e.spawn.y}}},
                                    {"maxSteps", e.maxSteps}};
        text += entry.dump() + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return text + "]}\n";
}

std::string ReadTextFile(const std::filesystem::path& path, const std::string& kind) {
    const std::string what =
        "cannot read " + (kind.empty() ? "" : kind + " ") + "'" + path.string() + "': ";
    // With an error code these calls do not throw: a missing path passes both checks and is
    // reported by the open below, with the system's reason.
    std::error_code error;
    // A folder opens as a stream that reads nothing (or throws on the first read).
    if (std::filesystem::is_directory(path, error))
        throw engine::ArgumentError(what +
                                    std::make_error_code(std::errc::is_a_directory).message());
    // On failure the size is no real size, so it is compared with the cap only when there is no
    // error.
    const auto size = std::filesystem::file_size(path, error);
    if (auto tooLarge = error ? std::nullopt : engine::TextFileTooLarge(size))
        throw engine::ArgumentError(what + *tooLarge);
    // Cleared first, or a value left by an earlier call could be reported as the reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::ArgumentError(what + (errno ? std::strerror(errno) : "cannot open it"));
    // The size above is a regular file's; a device or a pipe is held to the cap as it is read.
    std::string text;
    if (auto tooLarge = engine::ReadLimitedText(in, text))
        throw engine::ArgumentError(what + *tooLarge);
    if (in.bad()) throw engine::ArgumentError(what + "the read failed");
    return text;
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    // Opening empties a file that is already there, before any new text is written.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open leaves the stream failed through the write, so it is caught here too.
    if (!out) throw engine::ArgumentError("cannot write " + path.string());
}

}  // namespace slipway
