// WallPicture.h: walls drawn as a picture that reads in the menu's small preview: short bars and
// blocks repeated in a mirror, like the shapes of an old arcade game, rather than scattered noise.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "game/level/Board.h"

namespace slipway {

/// How a picture repeats itself.
enum class Mirror { LeftRight, BothWays, UpDown, HalfTurn };

/// A picture of `width` x `height` cells (walls 1, road 0) with a wall all round; inside, pieces
/// of one to four cells are set and repeated by `mirror` until about `density` of the inside is
/// wall (0 to 1). The road stays in one piece, no wall stands cut off from the border but for a
/// few, no row or column inside is all wall, and few road cells are pockets walled on three
/// sides. Nothing when no picture drawn in 60 tries keeps to that.
std::optional<Board> DrawWallPicture(int32_t width, int32_t height, Mirror mirror, double density,
                                     std::mt19937& random);

/// A picture with its mirror and density drawn from `random` too (mostly left for right, the
/// symmetry an eye sees first).
std::optional<Board> DrawWallPicture(int32_t width, int32_t height, std::mt19937& random);

}  // namespace slipway
