// GameTemplates.cpp: the look of the board's pieces and effects.
#include "scenes/GameTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/Look.h"

namespace slipway::templates {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::SpriteShape;

namespace {
engine::Ref<SpriteRenderer> Sprite(SceneObject& object, SpriteShape shape, engine::Color color, int order) {
    auto sprite = object.AddComponent<SpriteRenderer>();
    sprite->shape = shape;
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
}
}  // namespace

engine::Template Square() {
    return {"Square", [](SceneObject& root) {
                Sprite(root, SpriteShape::Square, look::kRoad, 0);
                // The shadow strip: the top sixth of the cell, hidden until the build shows it.
                auto mark = root.CreateChild("EdgeMark");
                mark->transform().SetLocalPosition({0, 0.5f - 0.09f, 0});
                mark->transform().SetLocalScale({1, 0.18f, 1});
                Sprite(*mark, SpriteShape::Square, look::kEdgeShadow, 1);
                mark->SetActive(false);
            }};
}

engine::Template Coin() {
    return {"Coin", [](SceneObject& root) {
                // The build scales the coin to 0.2; the discs inside give it its size.
                auto rim = root.CreateChild("Rim");
                rim->transform().SetLocalScale({2.1f, 2.1f, 1});
                Sprite(*rim, SpriteShape::Circle, look::kGoldRim, 3);
                auto face = root.CreateChild("Face");
                face->transform().SetLocalScale({1.7f, 1.7f, 1});
                Sprite(*face, SpriteShape::Circle, look::kGold, 4);
                auto shine = root.CreateChild("Shine");
                shine->transform().SetLocalPosition({-0.3f, 0.3f, 0});
                shine->transform().SetLocalScale({0.45f, 0.45f, 1});
                Sprite(*shine, SpriteShape::Circle, engine::Color{1, 1, 1, 0.55f}, 5);
            }};
}

engine::Template DeadlyMark() {
    return {"DeadlyMark", [](SceneObject& root) {
                auto base = root.CreateChild("Base");
                base->transform().SetLocalScale({0.72f, 0.72f, 1});
                Sprite(*base, SpriteShape::RoundedSquare, engine::Color{0.91f, 0.3f, 0.24f, 0.22f}, 2);
                for (float turn : {45.0f, -45.0f}) {
                    auto bar = root.CreateChild("Bar");
                    bar->transform().SetLocalEulerAngles({0, 0, turn});
                    bar->transform().SetLocalScale({0.62f, 0.13f, 1});
                    Sprite(*bar, SpriteShape::RoundedSquare, look::kDeadly, 3);
                }
            }};
}

namespace {
void Burst(SceneObject& object, int count, float speed, float lifetime, float size, engine::Color color,
           std::vector<engine::Color> palette, float gravity, unsigned seed) {
    auto fx = object.AddComponent<engine::ParticleEffect>();
    fx->count = count;
    fx->speed = speed;
    fx->lifetime = lifetime;
    fx->size = size;
    fx->endSize = size * 0.3f;
    fx->startColor = color;
    fx->palette = std::move(palette);
    fx->gravity = gravity;
    fx->seed = seed;
}
}  // namespace

engine::Template OutEffect() {
    return {"OutEffect", [](SceneObject& root) {
                Burst(root, 18, 2.2f, 0.6f, 0.14f, look::kBall, {}, 0, 7);
            }};
}

engine::Template CoinEffect() {
    return {"CoinEffect", [](SceneObject& root) {
                Burst(root, 16, 2.5f, 0.5f, 0.12f, look::kGold, {look::kGold, {1, 1, 1, 1}}, 2, 11);
            }};
}

engine::Template Saluts() {
    return {"Saluts", [](SceneObject& root) {
                auto burst = root.CreateChild("Burst");
                Burst(*burst, 60, 4.5f, 1.4f, 0.16f, look::kGold,
                      {look::kGold, look::kAccent, engine::Color::Rgba8(52, 152, 219), look::kDeadly,
                       engine::Color{1, 1, 1, 1}},
                      3.5f, 23);
                auto fx = burst->GetComponent<engine::ParticleEffect>();
                fx->directionDegrees = 90;
                fx->spreadDegrees = 120;
            }};
}

}  // namespace slipway::templates
