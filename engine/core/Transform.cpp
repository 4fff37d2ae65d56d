// Transform.cpp: composing local transforms into world space.
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Converts points, scales and rotations between an object's local space and the world. Nothing is
// cached: each world query climbs the parent links again, so a changed ancestor shows at the next
// call. The setters for world values convert into the parent's space and store only local values.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 RotateZ(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = owner_.parent().Get();
    return parent ? &parent->transform() : nullptr;
}

// Scale, then rotation, then offset, and the parent repeats this on the result. With scale 2,
// rotation 90 and position (10, 0), local (1, 0) becomes (2, 0), (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vec3 inParent = RotateZ(scaled, localEuler_.z) + localPosition_;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    // Ancestors are undone first, from the root down, reversing the order of TransformPoint.
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 p = RotateZ(inParent - localPosition_, -localEuler_.z);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    // Uses the parent's inverse, not this transform's own, because localPosition_ is measured in
    // the parent's space.
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale_;
    Vec3 p = parent->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

float Transform::worldRotationZ() const {
    const Transform* parent = ParentTransform();
    return localEuler_.z + (parent ? parent->worldRotationZ() : 0.0f);
}

void Transform::SetEulerAngles(Vec3 worldEuler) {
    const Transform* parent = ParentTransform();
    localEuler_ = worldEuler;
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60; x and y stay as
    // given.
    if (parent) localEuler_.z -= parent->worldRotationZ();
}

}  // namespace engine
