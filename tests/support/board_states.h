// board_states.h: a board's first state from a picture, for tests of states and their words.
#pragma once

#include <memory>
#include <string>

#include "game/level/AsciiBoard.h"
#include "game/level/BoardState.h"

namespace slipway::testing {

/// The state of a board just built from a picture ('#' wall, '.' road, 'E' exit, 'c' coin,
/// 'x' deadly, 'o' the ball): the exit open when there is no coin.
inline BoardState StateOf(const std::string& art) {
    AsciiLevel level = ParseAsciiLevel(art);
    const int32_t coins = CodeBoard(level.board);
    return StartState(std::make_shared<const Board>(level.board), level.spawn, coins, coins == 0);
}

}  // namespace slipway::testing
