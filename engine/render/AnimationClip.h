// AnimationClip.h: a named clip of keyframed local position, scale and alpha.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;  ///< seconds from the clip's start
    T value{};
};

/// Curves are optional: an empty one leaves its property alone. Values between keys are
/// interpolated linearly; before the first key the first value holds, after the last the last.
/// Every member has a default, so a clip can be written with designated initialisers.
struct AnimationClip {
    std::string name{};
    float length = 1;  ///< seconds
    bool loop = false;
    std::vector<Keyframe<Vec3>> localPosition{};
    std::vector<Keyframe<Vec3>> localScale{};
    std::vector<Keyframe<float>>
        alpha{};  ///< multiplies the colours of the object and its children
};

/// The value of a curve at `time`; nothing for an empty curve.
std::optional<Vec3> Sample(const std::vector<Keyframe<Vec3>>& curve, float time);
std::optional<float> Sample(const std::vector<Keyframe<float>>& curve, float time);

}  // namespace engine
