// SoundSwitch.cpp: the stored setting read at start-up, and the music and the engine's mute.
#include "game/shop/SoundSwitch.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameControllerv2.h"
#include "game/core/PlayerPrefsKeys.h"

namespace slipway {

// Finds the switch beside the live GameControllerv2 and applies one on/off value to both the
// engine's mute and the music source. The value comes from the store at start, or from a caller of
// Apply.
engine::Ref<SoundSwitch> SoundSwitch::Live() {
    if (!GameControllerv2::Instance) return {};
    return GameControllerv2::Instance->GetComponent<SoundSwitch>();
}

void SoundSwitch::OnStart() {
    if (Live().Get() == this) Apply(Stored());
}

bool SoundSwitch::Stored() const {
    // Tells "never stored" from a stored 0, which means the player chose off.
    if (!engine::PlayerPrefs::HasKey(PlayerPrefsKeys::SOUND)) return onByDefault;
    return engine::PlayerPrefs::GetInt(PlayerPrefsKeys::SOUND) > 0;
}

engine::Ref<engine::AudioSource> SoundSwitch::music() const {
    return GetComponent<engine::AudioSource>();
}

void SoundSwitch::Apply(bool on) {
    engine().SetAudioMuted(!on);
    engine::Ref<engine::AudioSource> source = music();
    if (!source) return;
    if (!on)
        source->Stop();
    else if (!source->isPlaying())
        source->Play();
}

}  // namespace slipway
