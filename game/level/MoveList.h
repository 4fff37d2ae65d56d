// MoveList.h: move lists as text, "up,down,left,right".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/Slide.h"

namespace slipway {

/// "down", "up", "right" or "left".
const char* DirectionName(Direction d);

/// The moves joined by commas, e.g. "up,left,down"; empty for no moves.
std::string FormatMoves(const std::vector<Direction>& moves);

/// The names of a comma-separated list, each without the spaces around it; a text of nothing
/// but spaces is no names. Throws engine::ParseError on an empty name (two commas together, or
/// one at an end).
std::vector<std::string_view> SplitMoveList(std::string_view text);

/// The direction `name` stands for ("down", and with `initials` "d"); nullopt for any other.
std::optional<Direction> DirectionNamed(std::string_view name, bool initials);

/// Reads a comma-separated list of direction names (spaces around names are allowed; an empty
/// text is no moves), and with `initials` their first letters too ("u,down,l"). Throws
/// engine::ParseError on an unknown or empty name.
std::vector<Direction> ParseMoves(std::string_view text, bool initials = false);

}  // namespace slipway
