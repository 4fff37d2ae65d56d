// TransformExtension.h: mirroring a scene object horizontally.
#pragma once

#include "engine/core/Transform.h"

namespace slipway {

struct TransformExtension {
    /// Negates the x of the local scale, keeping y and z.
    static void FlipX(engine::Transform& transform) {
        engine::Vec3 s = transform.localScale();
        transform.SetLocalScale({-s.x, s.y, s.z});
    }
};

}  // namespace slipway
