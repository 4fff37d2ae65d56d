// SaveNotice.h: the banner that tells the player, once a run, that wins will not be kept.
#pragma once

#include "engine/core/Engine.h"

namespace slipway {

struct DesignerData;

/// When the run's progress cannot be saved (`data.saveProblem`) and the player has not been told
/// yet, shows "Progress cannot be saved: <folder>" across the top of every scene for a few seconds.
void ShowSaveNoticeOnce(engine::Engine& engine, const DesignerData& data);

}  // namespace slipway
