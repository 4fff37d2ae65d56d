// AudioClip.h: a named sound as mono float samples.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// Mono samples in -1..1 at 44100 Hz.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    /// Seconds.
    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace engine
