// MoveList.cpp: writing and reading move lists.
#include "game/level/MoveList.h"

#include "engine/core/Errors.h"

namespace slipway {

// These names serve both writing and reading: DirectionNamed compares against them, so changing
// one changes which texts are accepted.
const char* DirectionName(Direction d) {
    switch (d) {
        case Direction::Down: return "down";
        case Direction::Up: return "up";
        case Direction::Right: return "right";
        case Direction::Left: return "left";
    }
    return "?";
}

std::string FormatMoves(const std::vector<Direction>& moves) {
    std::string text;
    for (Direction d : moves) {
        if (!text.empty()) text += ',';
        text += DirectionName(d);
    }
    return text;
}

// The names are views into `text`, not copies, so the caller's characters must outlive the result.
std::vector<std::string_view> SplitMoveList(std::string_view text) {
    std::vector<std::string_view> names;
    // Blank text has to leave here, or the loop would take it for an empty move and throw.
    if (text.find_first_not_of(" \t") == std::string_view::npos) return names;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view name =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const size_t first = name.find_first_not_of(" \t");
        const size_t last = name.find_last_not_of(" \t");
        if (first == std::string_view::npos)
            throw engine::ParseError("an empty move: two commas together, or one at an end");
        names.push_back(name.substr(first, last - first + 1));
        if (comma == std::string_view::npos) break;
        // After a closing comma, `start` equals the text's length, so the next pass finds an empty
        // name and throws: "up," is refused.
        start = comma + 1;
    }
    return names;
}

std::optional<Direction> DirectionNamed(std::string_view name, bool initials) {
    // The four first letters differ, so an initial matches one direction at most. Case counts:
    // "Up" is not found.
    for (Direction d : kDirections)
        if (name == DirectionName(d) || (initials && name == std::string_view(DirectionName(d), 1)))
            return d;
    return std::nullopt;
}

// The whole list is split before a name is looked up, so "foo,,up" reports the empty move, not the
// unknown "foo".
std::vector<Direction> ParseMoves(std::string_view text, bool initials) {
    std::vector<Direction> moves;
    for (std::string_view name : SplitMoveList(text)) {
        const std::optional<Direction> d = DirectionNamed(name, initials);
        if (!d) throw engine::ParseError("unknown move \"" + std::string(name) + "\"");
        moves.push_back(*d);
    }
    return moves;
}

}  // namespace slipway
