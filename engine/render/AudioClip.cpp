// AudioClip.cpp: a clip's samples, made once on first use.
#include "engine/render/AudioClip.h"

#include <utility>

namespace engine {

// Holds finished samples or the recipe for them; a recipe that makes everything at once is wrapped
// as a single piece. samples() runs pieces until none is left, and an empty piece_ means complete.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::function<std::vector<float>()> make)
    : name_(std::move(name)) {
    if (make)
        piece_ = [make = std::move(make)](std::vector<float>& samples) {
            samples = make();
            return true;
        };
}

AudioClip::AudioClip(std::string name, Piece piece)
    : name_(std::move(name)), piece_(std::move(piece)) {}

const std::vector<float>& AudioClip::samples() const {
    while (!MakePiece()) {
    }
    return samples_;
}

bool AudioClip::MakePiece() const {
    // Held for one piece at a time, so callers on two threads take turns adding to the samples.
    const std::lock_guard<std::mutex> held(making_);
    if (piece_ && piece_(samples_)) piece_ = nullptr;
    return !piece_;
}

}  // namespace engine
