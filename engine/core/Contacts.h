// Contacts.h: 2D trigger colliders (box and circle) and the enter event, once per new overlap.
#pragma once

#include <set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

/// A trigger area on a scene object; its size follows the object's world scale.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};      // box, in local units
    float radius = 0.5f;  // circle, in local units
    Vec2 offset{0, 0};

    /// True when the two areas overlap in world space.
    bool Overlaps(const Collider2D& other) const;
    /// Unique within its engine for the run, so a new collider never inherits a destroyed one's
    /// contacts; given by the engine when the collider joins it (0 before).
    unsigned long long id() const { return id_; }

private:
    friend class Engine;
    unsigned long long id_ = 0;
};

/// Finds new overlaps each frame and calls the contact handlers of both objects.
class ContactSystem {
public:
    void Step(Engine& engine);

private:
    std::set<std::pair<unsigned long long, unsigned long long>> touching_;
};

}  // namespace engine
