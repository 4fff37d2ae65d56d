// CodedTier.h: a level from a code made into a level object, so that the game plays it as it
// plays a level of the pack.
#pragma once

#include <string>

#include "game/level/LevelCode.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// Makes `tier` hold that one level: its file's text (named `name`), spawn and step target.
void PutInCodedTier(MapsTiers& tier, const CodedLevel& level, const std::string& name);

}  // namespace slipway
