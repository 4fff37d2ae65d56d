// AudioClip.cpp: a clip's samples, made once on first use.
#include "engine/render/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::function<std::vector<float>()> make)
    : name_(std::move(name)), make_(std::move(make)) {}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(made_, [this] {
        if (make_) samples_ = std::exchange(make_, nullptr)();
    });
    return samples_;
}

}  // namespace engine
