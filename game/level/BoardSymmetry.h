// BoardSymmetry.h: a board turned a quarter, a half or three quarters round, or mirrored: the
// same level to a player who has seen it once.
#pragma once

#include "game/level/Board.h"

namespace slipway {

/// The least (in the order of std::vector) of the board's 8 images under turns and mirrorings,
/// so two boards that are one another turned or mirrored have the same. A board whose rows differ
/// in length is returned as it is.
Board CanonicalBoard(const Board& board);

}  // namespace slipway
