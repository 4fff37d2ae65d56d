// AccessSettings.cpp: reading and storing the two settings.
#include "game/util/AccessSettings.h"

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"

namespace slipway {

// Reads and writes two switches as 1 or 0 in PlayerPrefs, keeping no copy, so a change shows at
// the next read.
bool AccessSettings::HighContrast() { return engine::PlayerPrefs::GetInt(kHighContrastKey) > 0; }

bool AccessSettings::ReduceMotion() {
    // Once the player has stored a choice, even off, the system's wish is no longer asked.
    if (!engine::PlayerPrefs::HasKey(kReduceMotionKey))
        return engine::Application::systemReducesMotion();
    return engine::PlayerPrefs::GetInt(kReduceMotionKey) > 0;
}

void AccessSettings::SetHighContrast(bool on) {
    engine::PlayerPrefs::SetInt(kHighContrastKey, on ? 1 : 0);
}

void AccessSettings::SetReduceMotion(bool on) {
    engine::PlayerPrefs::SetInt(kReduceMotionKey, on ? 1 : 0);
}

}  // namespace slipway
