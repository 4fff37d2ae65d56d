// SelectedBallColor.h: the ball in play wears the colour chosen in the shop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace slipway {

/// Reads "Color" when the game scene starts (missing or unusable: colour 0, white) and tints
/// the ball's body with that colour of the shop's table.
class SelectedBallColor : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> body;

    void OnStart() override;
};

}  // namespace slipway
