// WebAudioDevice.h: the sound output of the web build, through the browser's Web Audio.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/AudioDevice.h"

namespace engine {

/// Each clip becomes one AudioBuffer the first time it plays; each voice is a buffer source
/// through a gain node. Browsers keep sound off until the player touches the page or presses
/// a key, so the audio context is made then: until then short sounds are skipped and looping
/// ones (the music) wait to start. Their clips are made later too, a piece at a time by
/// MakeWaitingClipsPiece, so that a long one holds up neither the page's first frame nor any
/// other. With no Web Audio at all the
/// game is silent, which is logged once.
class WebAudioDevice final : public AudioDevice {
public:
    WebAudioDevice();
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;             // deleted on purpose: owns voices
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;  // deleted on purpose

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    /// Makes one piece of the clips of the looping voices that wait for the first gesture, and
    /// the buffers of those that are complete; true while some piece is left.
    bool MakeWaitingClipsPiece();
    bool ClipsWaiting() const { return !waiting_.empty(); }

private:
    /// The browser's number for a clip's buffer, made on first use; 0 when it cannot be made.
    int BufferFor(const std::shared_ptr<const AudioClip>& clip);

    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // kept, so its address is never reused
        int id = 0;
    };
    std::map<const AudioClip*, Buffer> buffers_;
    struct Waiting {
        int voice = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    std::vector<Waiting> waiting_;
    bool opened_ = false;
};

}  // namespace engine
