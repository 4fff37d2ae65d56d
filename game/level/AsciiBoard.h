// AsciiBoard.h: boards drawn as text, for tests, docs and the level tool's pictures.
#pragma once

#include <string>
#include <string_view>

#include "game/level/Board.h"
#include "game/level/Slide.h"

namespace slipway {

/// A board in file codes with the ball's cell, read from a picture.
struct AsciiLevel {
    Board board;
    Cell spawn;             ///< the 'o' cell (row 0, column 0 when there is none)
    bool hasSpawn = false;  ///< the picture marked a spawn cell
};

/// Reads one row per line ('#' wall, '.' road, 'E' exit, 'c' coin, 'x' deadly, 'o' road with
/// the ball on it); blank lines and spaces are skipped. Throws engine::ParseError on any other
/// character or on a second 'o'.
AsciiLevel ParseAsciiLevel(std::string_view art);

/// Draws a board in file codes the same way, one line per row; `spawn` is drawn as 'o' when
/// given. Codes without a letter are drawn as '?'.
std::string DrawAsciiBoard(const Board& board, const Cell* spawn = nullptr);

}  // namespace slipway
