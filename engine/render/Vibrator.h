// Vibrator.h: the device's vibration motor; with none (a desktop, a headless run), nothing buzzes.
#pragma once

#include <vector>

namespace engine {

/// The front end installs one where the device can vibrate (the web page, by the browser's
/// navigator.vibrate); headless runs, tests and the desktop window have none.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Vibrates for the first duration, rests for the second, and so on (milliseconds).
    virtual void Vibrate(const std::vector<int>& pattern) = 0;

    /// Installs the vibrator of the current engine from now on (nullptr: none). Not owned.
    static void Use(Vibrator* vibrator);
    static Vibrator* Current();
};

}  // namespace engine
