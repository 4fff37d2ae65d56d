// GameTemplates.cpp: the look of the board's pieces and effects.
#include "scenes/GameTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/Look.h"
#include "scenes/SpriteKit.h"

namespace slipway::templates {

using engine::Ref;
using engine::SceneObject;
using engine::SpriteShape;
using world::MakeSprite;

engine::Template Square() {
    return {"Square", [](SceneObject& root) {
                world::AddSprite(root, {.shape = SpriteShape::Square, .color = look::kRoad});
                // The shadow strip: the top sixth of the cell, hidden until the build shows it.
                MakeSprite(root, {.name = "EdgeMark",
                                  .position = {0, 0.5f - 0.09f, 0},
                                  .scale = {1, 0.18f, 1},
                                  .color = look::kEdgeShadow,
                                  .order = 1,
                                  .active = false});
            }};
}

engine::Template Coin() {
    return {"Coin", [](SceneObject& root) {
                // The build scales the coin to 0.2; the discs inside give it its size. A coin
                // is a ring, the road showing through its hole: its shape alone tells it from
                // the ball, a disc, whatever colours a player sees.
                MakeSprite(root, {.name = "Rim",
                                  .scale = {2.1f, 2.1f, 1},
                                  .shape = SpriteShape::Circle,
                                  .color = look::kGoldRim,
                                  .order = 3});
                MakeSprite(root, {.name = "Face",
                                  .scale = {1.7f, 1.7f, 1},
                                  .shape = SpriteShape::Circle,
                                  .color = look::kGold,
                                  .order = 4});
                MakeSprite(root, {.name = "Hole",
                                  .scale = {0.8f, 0.8f, 1},
                                  .shape = SpriteShape::Circle,
                                  .color = look::kGoldRim,
                                  .order = 5});
                MakeSprite(root, {.name = "Through",
                                  .scale = {0.6f, 0.6f, 1},
                                  .shape = SpriteShape::Circle,
                                  .color = look::kRoad,
                                  .order = 6});
                MakeSprite(root, {.name = "Shine",
                                  .position = {-0.42f, 0.42f, 0},
                                  .scale = {0.26f, 0.26f, 1},
                                  .shape = SpriteShape::Circle,
                                  .color = look::kShine,
                                  .order = 6});
            }};
}

engine::Template DeadlyMark() {
    return {"DeadlyMark", [](SceneObject& root) {
                // A cross marks it, whatever colours a player sees; the tint under it is only
                // a second cue, dropped in high contrast, where the cross alone meets the road.
                MakeSprite(root, {.name = "Base",
                                  .scale = {0.72f, 0.72f, 1},
                                  .shape = SpriteShape::RoundedSquare,
                                  .color = look::kDeadlyTint,
                                  .order = 2});
                for (float turn : {45.0f, -45.0f})
                    MakeSprite(root, {.name = "Bar",
                                      .scale = {0.62f, 0.13f, 1},
                                      .turn = turn,
                                      .shape = SpriteShape::RoundedSquare,
                                      .color = look::kDeadly,
                                      .order = 3});
            }};
}

engine::Template ClosedExitMark() {
    return {"ClosedExitMark", [](SceneObject& root) {
                MakeSprite(root, {.name = "Base",
                                  .scale = {0.8f, 0.8f, 1},
                                  .shape = SpriteShape::RoundedSquare,
                                  .color = look::kButton,
                                  .order = 2});
                for (float x : {-0.2f, 0.0f, 0.2f})
                    MakeSprite(root, {.name = "Bar",
                                      .position = {x, 0, 0},
                                      .scale = {0.08f, 0.62f, 1},
                                      .shape = SpriteShape::RoundedSquare,
                                      .color = look::kInkDim,
                                      .order = 3});
                MakeSprite(root, {.name = "Rail",
                                  .scale = {0.58f, 0.08f, 1},
                                  .shape = SpriteShape::RoundedSquare,
                                  .color = look::kInkDim,
                                  .order = 3});
            }};
}

engine::Template HintArrow(bool calm) {
    return {"HintArrow", [calm](SceneObject& root) {
                // The arrow leans towards its tip and back, so it reads as a way to go.
                Ref<SceneObject> shape = root.CreateChild("Shape");
                auto nudge = shape->AddComponent<engine::Animation>();
                nudge->AddClip(
                    {.name = "nudge",
                     .length = 0.9f,
                     .loop = true,
                     .localPosition = {
                         {0, {-0.04f, 0, 0}}, {0.45f, {0.06f, 0, 0}}, {0.9f, {-0.04f, 0, 0}}}});
                if (!calm) nudge->playOnStart = "nudge";  // held still with calm motion
                // A shaft and a chevron head in the accent green, each on a dark rim that keeps
                // it clear on the road.
                struct Bar {
                    engine::Vec3 at;
                    float length, turn;
                };
                constexpr float kTip = 0.3f, kHead = 0.34f;
                constexpr float kHalfHead = kHead * 0.3536f;  // half its reach along x and y
                const Bar bars[] = {{{-0.09f, 0, 0}, 0.42f, 0},
                                    {{kTip - kHalfHead, kHalfHead, 0}, kHead, -45},
                                    {{kTip - kHalfHead, -kHalfHead, 0}, kHead, 45}};
                for (const Bar& bar : bars) {
                    MakeSprite(*shape, {.name = "Rim",
                                        .position = bar.at,
                                        .scale = {bar.length + 0.07f, 0.23f, 1},
                                        .turn = bar.turn,
                                        .shape = SpriteShape::RoundedSquare,
                                        .color = look::kPanelInk,
                                        .order = 10});
                    MakeSprite(*shape, {.name = "Bar",
                                        .position = bar.at,
                                        .scale = {bar.length, 0.16f, 1},
                                        .turn = bar.turn,
                                        .shape = SpriteShape::RoundedSquare,
                                        .color = look::kAccent,
                                        .order = 11});
                }
            }};
}

namespace {
/// A burst of particles; the end size is a third of the start size.
struct BurstOptions {
    int count = 24;
    float speed = 3;
    float lifetime = 0.8f;
    float size = 0.15f;
    engine::Color color{1, 1, 1, 1};
    std::vector<engine::Color> palette{};  // when set, each particle takes one of these
    float gravity = 0;
    unsigned seed = 1;
    float directionDegrees = 90;  // 90 = up
    float spreadDegrees = 360;
};

void Burst(SceneObject& object, const BurstOptions& options) {
    auto fx = object.AddComponent<engine::ParticleEffect>();
    fx->count = options.count;
    fx->speed = options.speed;
    fx->lifetime = options.lifetime;
    fx->size = options.size;
    fx->endSize = options.size * 0.3f;
    fx->startColor = options.color;
    fx->palette = options.palette;
    fx->gravity = options.gravity;
    fx->seed = options.seed;
    fx->directionDegrees = options.directionDegrees;
    fx->spreadDegrees = options.spreadDegrees;
}
}  // namespace

engine::Template OutEffect() {
    return {"OutEffect", [](SceneObject& root) {
                Burst(root, {.count = 18,
                             .speed = 2.2f,
                             .lifetime = 0.6f,
                             .size = 0.14f,
                             .color = look::kBall,
                             .seed = 7});
            }};
}

engine::Template CoinEffect() {
    return {"CoinEffect", [](SceneObject& root) {
                Burst(root, {.count = 16,
                             .speed = 2.5f,
                             .lifetime = 0.5f,
                             .size = 0.12f,
                             .color = look::kGold,
                             .palette = {look::kGold, {1, 1, 1, 1}},
                             .gravity = 2,
                             .seed = 11});
            }};
}

engine::Template Saluts(bool calm) {
    return {"Saluts", [calm](SceneObject& root) {
                // With calm motion the win has no fireworks: the place is there, nothing flies.
                Ref<SceneObject> burst = root.CreateChild("Burst");
                if (calm) return;
                Burst(*burst,
                      {.count = 60,
                       .speed = 4.5f,
                       .lifetime = 1.4f,
                       .size = 0.16f,
                       .color = look::kGold,
                       .palette = {look::kGold, look::kAccent, engine::Color::Rgba8(52, 152, 219),
                                   look::kDeadly, engine::Color{1, 1, 1, 1}},
                       .gravity = 3.5f,
                       .seed = 23,
                       .spreadDegrees = 120});
            }};
}

}  // namespace slipway::templates
