// SpriteKit.h: builders for the world's flat sprites (board pieces, the ball), from designer
// options.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

// Options are written with designated initialisers, as in UiKit.h:
//
//     world::MakeSprite(coin, {.name = "Rim", .scale = {2.1f, 2.1f, 1},
//                              .shape = SpriteShape::Circle, .color = look::kGoldRim});
namespace slipway::world {

/// How a sprite draws: its shape, tint and order (higher on top).
struct SpriteLook {
    engine::SpriteShape shape = engine::SpriteShape::Square;
    engine::Color color{1, 1, 1, 1};
    int order = 0;
};

/// A child object placed in its parent (world units; `turn` in degrees about z) that draws a
/// sprite.
struct SpriteOptions {
    std::string name{};
    engine::Vec3 position{};
    engine::Vec3 scale{1, 1, 1};
    float turn = 0;
    engine::SpriteShape shape = engine::SpriteShape::Square;
    engine::Color color{1, 1, 1, 1};
    int order = 0;  // higher on top
    bool active = true;
};

/// Draws a sprite on `object` itself.
engine::Ref<engine::SpriteRenderer> AddSprite(engine::SceneObject& object, const SpriteLook& look);
/// A new child of `parent` that draws a sprite; returns the child.
engine::Ref<engine::SceneObject> MakeSprite(engine::SceneObject& parent,
                                            const SpriteOptions& options);

}  // namespace slipway::world
