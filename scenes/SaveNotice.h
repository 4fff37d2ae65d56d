// SaveNotice.h: the banner that tells the player, once a run, that wins will not be kept.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace slipway {

struct DesignerData;

/// "Progress cannot be saved: <place>" in a red strip along the top edge of the screen, above
/// every scene's title, for a few seconds: a canvas that outlives scene loads and then removes
/// itself.
engine::Template SaveNotice(const std::string& place);

/// Gives `holder` the watcher that shows the banner (game/util/SaveWatch.h), naming where
/// progress is kept, unless the store never kept anything and was not meant to (the editor's).
void WatchSaves(engine::SceneObject& holder, const DesignerData& data);

}  // namespace slipway
