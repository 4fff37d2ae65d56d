// AudioSource.h: a component that plays one clip, through the audio device if there is one.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/AudioClip.h"

namespace engine {

/// Keeps track of its clip on game time even with no audio device, so `isPlaying` means the
/// same in a test as on a phone. A muted source still plays, silently.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnStart = false;

    /// Starts the clip from its beginning (a playing one starts over). No clip: nothing.
    void Play();
    void Stop();
    /// True from `Play` until the clip's length has passed on game time (always, when looping).
    bool isPlaying() const;
    /// Seconds since the clip started, on game time.
    float time() const;
    /// What the device is given: 0 while this source or the whole engine is muted.
    float audibleVolume() const;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void PushVolume();
    bool playing_ = false;
    double startedAt_ = 0;
    int voice_ = -1;
    float sentVolume_ = -1;
};

}  // namespace engine
