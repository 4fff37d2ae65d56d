// MoveList.cpp: writing and reading move lists.
#include "game/level/MoveList.h"

#include "engine/core/Errors.h"

namespace slipway {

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

std::vector<Direction> ParseMoves(std::string_view text, bool initials) {
    std::vector<Direction> moves;
    if (text.find_first_not_of(" \t") == std::string_view::npos) return moves;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view name =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const size_t first = name.find_first_not_of(" \t");
        const size_t last = name.find_last_not_of(" \t");
        name = first == std::string_view::npos ? std::string_view{}
                                               : name.substr(first, last - first + 1);
        bool known = false;
        for (Direction d : kDirections) {
            if (name == DirectionName(d) ||
                (initials && name == std::string_view(DirectionName(d), 1))) {
                moves.push_back(d);
                known = true;
            }
        }
        if (!known && name.empty())
            throw engine::ParseError("an empty move: two commas together, or one at an end");
        if (!known) throw engine::ParseError("unknown move \"" + std::string(name) + "\"");
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return moves;
}

}  // namespace slipway
