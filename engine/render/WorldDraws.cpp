// WorldDraws.cpp: sorting world drawables by depth and projecting them onto the screen.
#include "engine/render/WorldDraws.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Gathers the active sprites and the effects that have particles into one list, sorts it back to
// front, and turns each entry into draw operations. Drawable is the sort record and has exactly
// one of its two pointers set; the pointers are bare, so the component lists must outlive the
// drawing loop. Projector then maps world positions to pixels and appends what can be seen, so the
// order of ops is the order of painting.
struct Drawable {
    int sortingOrder;
    float z;
    unsigned long long created;
    const SpriteRenderer* sprite;
    const ParticleEffect* effect;
};

bool DrawsBefore(const Drawable& a, const Drawable& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;  // further away first: smaller z ends on top
    return a.created < b.created;
}

class Projector {
public:
    Projector(const Camera& camera, std::vector<DrawOp>& ops)
        : camera_(camera),
          ops_(ops),
          pixelsPerUnit_(1 / camera.WorldUnitsPerPixel()),
          height_(static_cast<float>(camera.pixelHeight())),
          width_(static_cast<float>(camera.pixelWidth())) {}

    void Add(Vec3 world, Vec2 worldSize, float rotation, Color color, SpriteShape shape) {
        // Also drops whatever its group has faded out completely, as the group alpha is multiplied
        // in before the call.
        if (color.a <= 0) return;
        const Vec2 screen = camera_.WorldToScreenPoint(world);
        DrawOp op;
        // Screen points count y from the bottom, draw operations from the top: at height 1280, y =
        // 200 becomes 1080.
        op.centre = {screen.x, height_ - screen.y};
        // A mirrored object has a negative scale; the absolute value keeps its size positive.
        op.size = {std::abs(worldSize.x) * pixelsPerUnit_, std::abs(worldSize.y) * pixelsPerUnit_};
        // Half the diagonal is never more than half of width plus height, so three quarters leaves
        // room to spare: a 40 x 40 square reaches 28.3 when turned, against 60 here.
        const float reach = (op.size.x + op.size.y) * 0.75f;  // covers any turn of the shape
        if (op.centre.x + reach < 0 || op.centre.y + reach < 0 || op.centre.x - reach > width_ ||
            op.centre.y - reach > height_)
            return;
        op.rotation = rotation;
        op.color = color;
        op.shape = shape;
        ops_.push_back(std::move(op));
    }

private:
    const Camera& camera_;
    std::vector<DrawOp>& ops_;
    float pixelsPerUnit_, height_, width_;
};

}  // namespace

void AppendWorldDraws(const Engine& engine, const Camera& camera, std::vector<DrawOp>& ops) {
    std::vector<Drawable> drawables;
    // Held while they are drawn.
    const auto sprites = engine.LiveComponentsOf<SpriteRenderer>();
    const auto effects = engine.LiveComponentsOf<ParticleEffect>();
    for (auto& s : sprites)
        if (s->isActiveAndEnabled())
            drawables.push_back({s->sortingOrder, s->transform().position().z, s->creationIndex(),
                                 s.get(), nullptr});
    // An effect takes one place in the order, by its own z; its particles are then drawn together
    // in list order, whatever their own depth.
    for (auto& p : effects)
        if (p->isActiveAndEnabled() && !p->particles().empty())
            drawables.push_back({p->sortingOrder, p->transform().position().z, p->creationIndex(),
                                 nullptr, p.get()});
    std::stable_sort(drawables.begin(), drawables.end(), DrawsBefore);

    Projector projector(camera, ops);
    for (const Drawable& d : drawables) {
        const SceneObject& object = d.sprite ? d.sprite->sceneObject() : d.effect->sceneObject();
        const float alpha = GroupAlpha(object);
        if (d.sprite) {
            const Transform& t = object.transform();
            const Vec3 scale = t.lossyScale();
            // A copy, so the group's alpha fades this frame's drawing and not the sprite's own
            // colour.
            Color color = d.sprite->color;
            color.a *= alpha;
            projector.Add(t.position(), {scale.x, scale.y}, t.worldRotationZ(), color,
                          d.sprite->shape);
            continue;
        }
        for (const Particle& p : d.effect->particles()) {
            Color color = d.effect->ColorOf(p);
            color.a *= alpha;
            const float size = d.effect->SizeOf(p);
            // The particle's position is passed on as a world point, without the effect's
            // transform, and its size serves for both axes.
            projector.Add(p.position, {size, size}, 0, color, d.effect->shape);
        }
    }
}

}  // namespace engine
