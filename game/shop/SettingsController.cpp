// SettingsController.cpp: the switches as stored, and a clean slate.
#include "game/shop/SettingsController.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameControllerv2.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/level/LevelsDBController.h"
#include "game/menu/SpalshCanvas.h"
#include "game/shop/SoundSwitch.h"
#include "game/shop/VibrationSwitch.h"
#include "game/util/AccessSettings.h"

namespace slipway {

namespace {
// Connects the settings screen to the stored switches and to what they control. On start each
// stored value picks which object of its on/off pair is active, and sound is applied as well as
// shown. Later touches write 1 or 0 to the store; sound then takes effect at once, contrast by
// loading the scene again, while vibration and motion are only stored. Clearing results wipes the
// store and the progress record, then loads scene 0.
void Show(const engine::Ref<engine::SceneObject>& on, const engine::Ref<engine::SceneObject>& off,
          bool isOn) {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

/// The music and every effect, through the run's switch when there is one.
void ApplySound(engine::Engine& engine, bool on) {
    // With no live switch there is no music source to reach from here, so only the engine's mute
    // is set.
    if (auto sound = SoundSwitch::Live())
        sound->Apply(on);
    else
        engine.SetAudioMuted(!on);
}
}  // namespace

void SettingsController::OnStart() {
    const bool sound = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::SOUND) > 0;
    Show(MusicOn, MusicOff, sound);
    ApplySound(engine(), sound);
    Show(VibrationOn, VibrationOff, VibrationSwitch::On());
    // The contrast and motion pairs are optional, and only the "on" object is tested: a screen
    // that sets it must set its "off" partner too.
    if (HighContrastOn) Show(HighContrastOn, HighContrastOff, AccessSettings::HighContrast());
    if (ReduceMotionOn) Show(ReduceMotionOn, ReduceMotionOff, AccessSettings::ReduceMotion());
}

void SettingsController::SoundOn() {
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::SOUND, 1);
    ApplySound(engine(), true);
}

void SettingsController::SoundOff() {
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::SOUND, 0);
    ApplySound(engine(), false);
}

void SettingsController::VibroOn() { engine::PlayerPrefs::SetInt(PlayerPrefsKeys::VIBRATION, 1); }
void SettingsController::VibroOff() { engine::PlayerPrefs::SetInt(PlayerPrefsKeys::VIBRATION, 0); }

namespace {
/// The screen is drawn in the look that was in use when it was built: it opens again.
void SetContrast(engine::Engine& engine, bool on) {
    // Stored before the load, because the reopened screen reads the setting again as it starts.
    AccessSettings::SetHighContrast(on);
    engine.LoadScene(engine.activeScene()->name());
}
}  // namespace

void SettingsController::ContrastOn() { SetContrast(engine(), true); }
void SettingsController::ContrastOff() { SetContrast(engine(), false); }
void SettingsController::MotionReduced() { AccessSettings::SetReduceMotion(true); }
void SettingsController::MotionFull() { AccessSettings::SetReduceMotion(false); }

void SettingsController::ClearResults() {
    // Goes before the load: a canvas still registered as Instance would make a newly created one
    // destroy itself.
    if (SpalshCanvas::Instance) engine().Destroy(SpalshCanvas::Instance->sceneObjectRef());
    engine::PlayerPrefs::DeleteAll();
    GameControllerv2& flow = *GameControllerv2::Instance;
    if (!flow.db) throw engine::NullReferenceError("the progress record is not set");
    LevelsDBController::ClearAll(*flow.db);
    // Must follow DeleteAll: with "Sound" gone, Stored() falls back to onByDefault.
    if (auto sound = SoundSwitch::Live()) sound->Apply(sound->Stored());
    engine().LoadScene(0);
}

}  // namespace slipway
