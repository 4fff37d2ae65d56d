// AudioDevice.cpp: the choice of sound output, per engine.
#include "engine/render/AudioDevice.h"

#include "engine/core/EngineValue.h"

namespace engine {
namespace {
EngineValue<AudioDevice*, AudioDevice> g_chosen;
}  // namespace

void AudioDevice::Use(AudioDevice* device) { g_chosen = device; }

AudioDevice* AudioDevice::Current() { return g_chosen; }

}  // namespace engine
