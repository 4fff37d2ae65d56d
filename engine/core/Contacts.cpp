// Contacts.cpp: overlap tests and the once-per-new-overlap enter event.
#include "engine/core/Contacts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HandlerGuard.h"

namespace engine {
namespace {
struct WorldShape {
    bool circle;
    Vec2 centre;
    Vec2 half;  // box half extents
    float radius;
};

// Sizes use the absolute scale, so a mirrored object keeps positive extents. A circle stays a
// circle under uneven scale by taking the larger axis: radius 0.5 at scale (2, -3) becomes 1.5. No
// rotation is applied to the half extents, so boxes are compared as axis-aligned.
WorldShape ToWorld(const Collider2D& c) {
    const Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    Vec3 centre = t.TransformPoint({c.offset.x, c.offset.y, 0});
    WorldShape w{c.shape == Collider2D::Shape::Circle, {centre.x, centre.y}, {}, 0};
    w.half = {std::fabs(c.size.x * scale.x) / 2, std::fabs(c.size.y * scale.y) / 2};
    w.radius = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return w;
}

bool CircleBox(const WorldShape& circle, const WorldShape& box) {
    // Clamping the circle's centre to the box gives the box's nearest point; a centre inside the
    // box gives distance 0. For a circle at (3, 0) with radius 1 and a box at the origin with half
    // extents 2, dx is -1 and 1 <= 1 counts as overlap.
    float dx = std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x) -
               circle.centre.x;
    float dy = std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y) -
               circle.centre.y;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const {
    WorldShape a = ToWorld(*this), b = ToWorld(other);
    if (a.circle && b.circle) {
        float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.circle) return CircleBox(a, b);
    if (b.circle) return CircleBox(b, a);
    return std::fabs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
           std::fabs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
}

void ContactSystem::Step(Engine& engine) {
    std::vector<std::shared_ptr<Collider2D>> colliders = engine.LiveComponentsOf<Collider2D>();
    // A disabled collider drops out of this step's pairs, so enabling it again while it still
    // overlaps counts as a new contact.
    std::erase_if(colliders, [](const auto& c) { return !c->isActiveAndEnabled(); });
    std::set<std::pair<unsigned long long, unsigned long long>> now;
    std::vector<std::pair<std::shared_ptr<Collider2D>, std::shared_ptr<Collider2D>>> entered;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            auto& a = colliders[i];
            auto& b = colliders[j];
            if (&a->sceneObject() == &b->sceneObject() || !a->Overlaps(*b)) continue;
            // The smaller id comes first, so ids 7 and 3 give (3, 7) whichever collider is met
            // first, and the lookup in touching_ matches across frames.
            const auto key = std::minmax({a->id(), b->id()});  // by value: the ids are temporaries
            now.insert(key);
            if (!touching_.count(key)) entered.emplace_back(a, b);
        }
    // Replacing the whole set forgets pairs that have parted, which lets them enter again later.
    touching_ = std::move(now);
    auto notify = [](Collider2D& self, Collider2D& other) {
        // Checked anew for each direction, since a handler called for the first may have destroyed
        // either collider; the shared pointers in `entered` keep both in memory meanwhile.
        if (self.IsDestroyed() || other.IsDestroyed()) return;
        for (auto& c : self.sceneObject().components())
            if (c->isActiveAndEnabled()) GuardedCall(*c, "OnContact", [&] { c->OnContact(other); });
    };
    for (auto& [a, b] : entered) {
        notify(*a, *b);
        notify(*b, *a);
    }
}

}  // namespace engine
