// Board.h: the grid of cell codes a level is played on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace slipway {

/// Row 0 is the top row, column 0 the left column. Rows may differ in length only in
/// hand-made boards.
using BoardRow = std::vector<int32_t>;
using Board = std::vector<BoardRow>;
/// Boards travel on the bus by shared reference: the builder rewrites codes in place.
using BoardRef = std::shared_ptr<Board>;

/// Cell codes of a level file.
enum CellType : int32_t { Road = 0, Wall = 1, Exit = 2, Coin = 3 };
constexpr int32_t kDeadlyCode = 5;
/// Codes the board builder writes for the exit, by the side it stands on.
constexpr int32_t kExitTop = 12, kExitRight = 22, kExitBottom = 32, kExitLeft = 42;
/// The k-th coin cell of a build is coded kCoinBase + k, counting from 1.
constexpr int32_t kCoinBase = 100;
/// The most coins a level may hold: the game scene shows one slot for each.
constexpr int32_t kMaxLevelCoins = 12;

inline bool IsBuiltExit(int32_t code) {
    return code == kExitTop || code == kExitRight || code == kExitBottom || code == kExitLeft;
}

}  // namespace slipway
