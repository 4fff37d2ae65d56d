// DailyCard.h: the menu's card for today's level, between the shop and the settings.
#pragma once

#include "engine/core/SceneObject.h"
#include "scenes/DesignerData.h"

namespace slipway {

/// The card on the menu's canvas (1080 x 1920 reference), at `position`, `size` big.
void MakeDailyCard(engine::SceneObject& canvas, const DesignerData& data, engine::Vec2 position,
                   engine::Vec2 size);

}  // namespace slipway
