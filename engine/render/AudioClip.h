// AudioClip.h: a named sound as mono float samples, made when it is first played.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Mono samples in -1..1 at 44100 Hz. A clip may hold the recipe of its samples instead, run
/// on first use, so that a scene full of sounds costs nothing until one plays. A long recipe
/// may come in pieces, which a front end can run one at a time while nothing else is due.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    /// Adds the next piece of work to the samples; true once they are complete.
    using Piece = std::function<bool(std::vector<float>& samples)>;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, std::function<std::vector<float>()> make);
    AudioClip(std::string name, Piece piece);
    AudioClip(const AudioClip&) = delete;             // deleted on purpose: shared by pointer
    AudioClip& operator=(const AudioClip&) = delete;  // deleted on purpose

    const std::string& name() const { return name_; }
    /// The samples, made now if they are not yet (the pieces left, all of them).
    const std::vector<float>& samples() const;
    /// Makes one piece of the samples if they are not complete yet; true once they are.
    bool MakePiece() const;
    /// Seconds.
    float length() const { return static_cast<float>(samples().size()) / kSampleRate; }

private:
    std::string name_;
    mutable Piece piece_;  // empty once the samples are complete
    mutable std::vector<float> samples_;
    mutable std::mutex making_;
};

}  // namespace engine
