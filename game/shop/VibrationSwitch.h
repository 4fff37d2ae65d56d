// VibrationSwitch.h: the settings' vibration switch at work: a buzz at a coin, a loss and a win.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/PlayObserver.h"

namespace slipway {

/// On the persistent object of GameControllerv2, beside the SoundSwitch. While "Vibration" is
/// stored above 0 (the settings' switch on), the device vibrates when the ball takes a coin,
/// when it is lost and when the level is won; off or never set, it never does. Only a front
/// end with a vibrator (the web page on a phone) buzzes at all.
class VibrationSwitch : public engine::Component, public PlayObserver {
public:
    /// The patterns, in milliseconds of buzz and rest: a tick, a long buzz, two short ones.
    std::vector<int> coin{25};
    std::vector<int> loss{180};
    std::vector<int> win{60, 80, 60};

    /// Whether "Vibration" is stored on.
    static bool On();

    /// A win or a loss buzzes as the board's state turns to it.
    void OnBoardState(const BoardState* was, const BoardState& now) override;
    void OnCoinTaken() override;

private:
    void Buzz(const std::vector<int>& pattern) const;
};

}  // namespace slipway
