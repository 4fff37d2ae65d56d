// MoveList.h: move lists as text, "up,down,left,right".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/Slide.h"

namespace slipway {

/// "down", "up", "right" or "left".
const char* DirectionName(Direction d);

/// The moves joined by commas, e.g. "up,left,down"; empty for no moves.
std::string FormatMoves(const std::vector<Direction>& moves);

/// Reads a comma-separated list of direction names (spaces around names are allowed; an empty
/// text is no moves), and with `initials` their first letters too ("u,down,l"). Throws
/// engine::ParseError on an unknown or empty name.
std::vector<Direction> ParseMoves(std::string_view text, bool initials = false);

}  // namespace slipway
