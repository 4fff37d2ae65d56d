// SpriteKit.cpp: the builders behind the world's sprites.
#include "scenes/SpriteKit.h"

namespace slipway::world {

// Turns designer options into objects that draw a flat sprite. MakeSprite creates and places a
// child, then hands its look to AddSprite, which also serves an object that already exists.
engine::Ref<engine::SpriteRenderer> AddSprite(engine::SceneObject& object, const SpriteLook& look) {
    auto sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->shape = look.shape;
    sprite->color = look.color;
    sprite->sortingOrder = look.order;
    return sprite;
}

engine::Ref<engine::SceneObject> MakeSprite(engine::SceneObject& parent,
                                            const SpriteOptions& options) {
    engine::Ref<engine::SceneObject> child = parent.CreateChild(options.name);
    engine::Transform& place = child->transform();
    place.SetLocalPosition(options.position);
    place.SetLocalScale(options.scale);
    if (options.turn != 0) place.SetLocalEulerAngles({0, 0, options.turn});
    AddSprite(*child, {options.shape, options.color, options.order});
    // Switched off last, with the sprite already set up, so activating the child later needs no
    // further building.
    if (!options.active) child->SetActive(false);
    return child;
}

}  // namespace slipway::world
