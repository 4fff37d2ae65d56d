// AudioClip.h: a named sound as mono float samples, made when it is first played.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Mono samples in -1..1 at 44100 Hz. A clip may hold the recipe of its samples instead, run
/// on first use, so that a scene full of sounds costs nothing until one plays.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, std::function<std::vector<float>()> make);
    AudioClip(const AudioClip&) = delete;             // deleted on purpose: shared by pointer
    AudioClip& operator=(const AudioClip&) = delete;  // deleted on purpose

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    /// Seconds.
    float length() const { return static_cast<float>(samples().size()) / kSampleRate; }

private:
    std::string name_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> samples_;
    mutable std::once_flag made_;
};

}  // namespace engine
