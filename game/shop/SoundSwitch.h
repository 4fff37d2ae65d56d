// SoundSwitch.h: the game's one sound setting, for the music and every sound effect alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AudioSource.h"

namespace slipway {

/// On the persistent object of GameControllerv2, beside the music source. At every start it
/// applies the stored "Sound" (the designer's default when nothing is stored); the settings
/// screen applies its switches through it. Off stops the music and silences every other source,
/// so the switch never shows "off" while a sound still plays.
class SoundSwitch : public engine::Component {
public:
    /// What a fresh install hears before the player touches a switch.
    bool onByDefault = true;

    /// The run's switch: the one beside the live GameControllerv2, or absent.
    static engine::Ref<SoundSwitch> Live();

    /// Applies the stored setting, when this is the run's switch (a later copy is on its way out).
    void OnStart() override;
    /// The stored setting ("Sound" above 0 is on), or onByDefault when "Sound" is not stored.
    bool Stored() const;
    /// Plays (or keeps playing) or stops the music, and lets every other source sound or not.
    void Apply(bool on);
    /// The music source on this object.
    engine::Ref<engine::AudioSource> music() const;
};

}  // namespace slipway
