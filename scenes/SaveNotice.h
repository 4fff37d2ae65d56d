// SaveNotice.h: the banner that tells the player, once a run, that wins will not be kept.
#pragma once

#include "engine/core/Engine.h"

namespace slipway {

struct DesignerData;

/// When the run's progress cannot be saved (`data.saveProblem`) and the player has not been told
/// yet, shows "Progress cannot be saved: <folder>" across the top of every scene for a few seconds.
void ShowSaveNoticeOnce(engine::Engine& engine, const DesignerData& data);

/// Watches, from `holder`, a store that keeps progress at the start of the run: when a write to
/// it fails later (a full disk, a lock another program will not give up), the same banner names
/// the data folder, once, so that the win it failed to keep is not lost quietly at the next start.
void WatchSaves(engine::SceneObject& holder, const DesignerData& data);

}  // namespace slipway
