// AudioSource.cpp: playing a clip on game time, and through the device when there is one.
#include "engine/render/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/render/AudioDevice.h"

namespace engine {

// Runs a clip on the engine's clock and mirrors it to the audio device if there is one, so a
// source can be playing while voice_ is -1. Play stops the old voice before starting another;
// OnFrame ends a clip whose time is up, or else passes on a changed volume.
void AudioSource::Play() {
    if (!clip) return;
    Stop();
    playing_ = true;
    startedAt_ = engine().time();
    sentVolume_ = audibleVolume();
    if (AudioDevice* device = AudioDevice::Current())
        voice_ = device->Play(clip, sentVolume_, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0)
        if (AudioDevice* device = AudioDevice::Current()) device->Stop(voice_);
    voice_ = -1;
    playing_ = false;
}

float AudioSource::time() const {
    return playing_ ? static_cast<float>(engine().time() - startedAt_) : 0.0f;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    // Looping is tested first because length() makes all the samples that are still missing.
    return loop || time() < clip->length();
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnFrame() {
    if (playing_ && !isPlaying()) {
        Stop();
        return;
    }
    PushVolume();
}

void AudioSource::PushVolume() {
    const float wanted = audibleVolume();
    // The device is called only when the volume differs from the last one sent.
    if (voice_ < 0 || wanted == sentVolume_) return;
    if (AudioDevice* device = AudioDevice::Current()) device->SetVolume(voice_, wanted);
    sentVolume_ = wanted;
}

float AudioSource::audibleVolume() const { return mute || engine().audioMuted() ? 0.0f : volume; }

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

}  // namespace engine
