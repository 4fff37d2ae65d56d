// Quaternion.h: a rotation as a unit quaternion, made from Euler angles.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    /// The rotation by `degrees` about z, then about x, then about y (the usual Euler order of
    /// a scene editor).
    static Quaternion Euler(Vec3 degrees) {
        const auto about = [](float angle, float ax, float ay, float az) {
            const float half = angle * 3.14159265358979f / 360.0f;
            const float s = std::sin(half);
            return Quaternion{ax * s, ay * s, az * s, std::cos(half)};
        };
        return about(degrees.y, 0, 1, 0) * about(degrees.x, 1, 0, 0) * about(degrees.z, 0, 0, 1);
    }
};

}  // namespace engine
