// SettingsController.h: the settings screen: sound and vibration switches, clearing all results.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace slipway {

/// Stores the switches under "Sound" and "Vibration" (1 on, 0 off; missing or 0 or less reads
/// as off). The controls' own bindings swap the four switch objects; the start handler shows
/// the stored state. Sound goes through the run's SoundSwitch, so the music and every effect
/// follow it. The vibration switch is read as VibrationSwitch reads it at each buzz.
/// "HighContrast" and "ReduceMotion" are stored the same way (AccessSettings); the reduced
/// motion switch shows what the game follows, the system's wish while nothing is stored. A
/// change of contrast opens the settings again, so the screen itself takes the new look.
class SettingsController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> MusicOn, MusicOff, VibrationOn, VibrationOff;
    engine::Ref<engine::SceneObject> HighContrastOn, HighContrastOff, ReduceMotionOn,
        ReduceMotionOff;

    /// Shows the stored switches; sound off stops the music and silences the effects, on plays.
    void OnStart() override;
    void SoundOn();
    void SoundOff();
    void VibroOn();
    void VibroOff();
    void ContrastOn();
    void ContrastOff();
    void MotionReduced();
    void MotionFull();
    /// Destroys the splash canvas, deletes every stored key, empties the progress held in memory
    /// and loads build index 0. The sound returns to what a fresh install hears.
    void ClearResults();
};

}  // namespace slipway
