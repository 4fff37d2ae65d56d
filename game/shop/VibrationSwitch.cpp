// VibrationSwitch.cpp: the stored switch, read at each buzz, and the platform's vibrator.
#include "game/shop/VibrationSwitch.h"

#include "engine/render/Vibrator.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/PlayerPrefsKeys.h"

namespace slipway {

// Turns play events into vibration patterns: board changes and coins both end in Buzz, which
// checks the stored switch each time, so a changed setting counts from the next buzz.
bool VibrationSwitch::On() { return engine::PlayerPrefs::GetInt(PlayerPrefsKeys::VIBRATION) > 0; }

void VibrationSwitch::OnBoardState(const BoardState* was, const BoardState& now) {
    // Only a step out of Playing buzzes; a first state or an already finished board stays still.
    if (!was || was->outcome != Outcome::Playing) return;
    if (now.outcome == Outcome::Won) Buzz(win);
    if (now.outcome == Outcome::Lost) Buzz(loss);
}
void VibrationSwitch::OnCoinTaken() { Buzz(coin); }

void VibrationSwitch::Buzz(const std::vector<int>& pattern) const {
    engine::Vibrator* vibrator = engine::Vibrator::Current();
    if (vibrator && On()) vibrator->Vibrate(pattern);
}

}  // namespace slipway
