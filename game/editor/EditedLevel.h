// EditedLevel.h: a level as the editor holds it: the board in file codes, the ball's start and
// the name.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

struct EditedLevel {
    Board board;
    engine::GridPoint spawn;  ///< x = column, y = row, from 0, as the tier file counts
    std::string name;         ///< "MapName"; empty for a level not saved yet
    bool operator==(const EditedLevel&) const = default;

    int32_t width() const { return board.empty() ? 0 : static_cast<int32_t>(board[0].size()); }
    int32_t height() const { return static_cast<int32_t>(board.size()); }
};

/// "Level 7": the name a level gets when its author gave none.
std::string DefaultLevelName(int32_t number);

}  // namespace slipway
