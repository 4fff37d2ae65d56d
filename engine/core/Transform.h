// Transform.h: position, scale and rotation of a scene object, local to its parent.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// 2D transform with depth: rotation is taken about the view axis (Euler z); x and y
/// Euler angles are kept for the record but do not turn what is drawn.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }

    /// World position, through every parent.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// World scale: the product of the local scales up the hierarchy.
    Vec3 lossyScale() const;
    /// World rotation about the view axis, degrees.
    float worldRotationZ() const;
    /// Sets the rotation from Euler angles (degrees), as seen in the world.
    void SetEulerAngles(Vec3 worldEuler);

    /// A local point of this transform in world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// A world point in this transform's local space.
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject& sceneObject() const { return owner_; }

private:
    const Transform* ParentTransform() const;
    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{0, 0, 0};
};

}  // namespace engine
