// EditorTry.h: trying the level in the editor in the game itself: the level takes its place in
// the tier the game plays, and the game scene opens on it with its way back to the editor.
#pragma once

#include "engine/core/Engine.h"
#include "game/editor/EditorSession.h"
#include "game/level/LevelsDB.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// Puts the level as it stands in `tier` (over its own entry, or after the last for a new
/// level), gives `progress` a record for it, and loads "Game" on it. Nothing is written to disk.
void TryInGame(engine::Engine& engine, MapsTiers& tier, LevelsDB& progress,
               const EditorSession& session);

}  // namespace slipway
