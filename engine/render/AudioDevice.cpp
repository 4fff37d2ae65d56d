// AudioDevice.cpp: the process-wide choice of sound output.
#include "engine/render/AudioDevice.h"

namespace engine {
namespace {
AudioDevice* current = nullptr;
}

void AudioDevice::Use(AudioDevice* device) { current = device; }
AudioDevice* AudioDevice::Current() { return current; }

}  // namespace engine
