// AudioDevice.cpp: the choice of sound output, per engine.
#include "engine/render/AudioDevice.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct ChosenDevice {
    AudioDevice* device = nullptr;
};
}  // namespace

void AudioDevice::Use(AudioDevice* device) {
    EngineContext::Current().Own<ChosenDevice>().device = device;
}

AudioDevice* AudioDevice::Current() {
    const ChosenDevice* chosen = EngineContext::Current().Find<ChosenDevice>();
    return chosen ? chosen->device : nullptr;
}

}  // namespace engine
