// EditorWords.h: what the editor tells an author, in the author's words. Cells are named the way
// the level files, the tier file and `--spawn` count them: x the column, y the row, from 0.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "game/level/LevelAnalysis.h"

namespace slipway {

/// "(3,2)": x = column, y = row, from 0, as the level check names cells.
std::string Place(engine::GridPoint at);

/// A problem of the level check, said the way an author drawing the level thinks of it.
std::string ForTheAuthor(const std::string& problem, const LevelAnalysis& analysis);

/// "1 coin and 2 walls": how many cells of each kind, road left out.
std::string Listed(const std::map<int32_t, int>& countsByCode);

/// What a cell code is, for an author: "road", "a wall", ..., "the code 7, which is no kind of
/// cell".
std::string KindOf(int32_t code);

}  // namespace slipway
