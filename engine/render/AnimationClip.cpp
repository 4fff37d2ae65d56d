// AnimationClip.cpp: linear sampling of keyframe curves.
#include "engine/render/AnimationClip.h"

namespace engine {
namespace {

// Finds the two keys around a time and blends their values; both Sample overloads share one
// template. Keys are expected in rising time order, since the search ends at the first key later
// than the time.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }

template <class T>
std::optional<T> SampleCurve(const std::vector<Keyframe<T>>& curve, float time) {
    if (curve.empty()) return std::nullopt;
    if (time <= curve.front().time) return curve.front().value;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto& a = curve[i - 1];
        const auto& b = curve[i];
        if (time < b.time) {
            const float span = b.time - a.time;
            // Keys at 0 s and 2 s with values 10 and 20 give 12.5 at 0.5 s.
            return span > 0 ? Mix(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return curve.back().value;
}

}  // namespace

std::optional<Vec3> Sample(const std::vector<Keyframe<Vec3>>& curve, float time) {
    return SampleCurve(curve, time);
}

std::optional<float> Sample(const std::vector<Keyframe<float>>& curve, float time) {
    return SampleCurve(curve, time);
}

}  // namespace engine
