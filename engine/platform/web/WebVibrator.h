// WebVibrator.h: the phone's vibration motor, through the browser's navigator.vibrate.
#pragma once

#include "engine/render/Vibrator.h"

namespace engine {

/// A browser without navigator.vibrate (a desktop, iOS) ignores it, as does one the page has
/// not been touched in yet.
class WebVibrator final : public Vibrator {
public:
    void Vibrate(const std::vector<int>& pattern) override;
};

}  // namespace engine
