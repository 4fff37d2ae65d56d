// AccessSettings.h: the two settings that open the game to more players: high contrast and calm
// motion, as stored.
#pragma once

namespace slipway {

/// Stored as integers, 1 on and 0 off, as the sound switch is; a value above 0 reads as on.
class AccessSettings {
public:
    AccessSettings() = delete;  // deleted on purpose: static operations only

    static constexpr const char* kHighContrastKey = "HighContrast";
    static constexpr const char* kReduceMotionKey = "ReduceMotion";
    /// Every key of the two: all that the editor, whose preferences live in memory, takes over
    /// from the player's store.
    static constexpr const char* kKeys[] = {kHighContrastKey, kReduceMotionKey};

    /// The high-contrast look: off until the player sets it.
    static bool HighContrast();
    /// No fireworks, no camera movement, cuts instead of fades. What the player stored, else
    /// what the system asks for (a browser's prefers-reduced-motion), else off.
    static bool ReduceMotion();
    static void SetHighContrast(bool on);
    static void SetReduceMotion(bool on);
};

}  // namespace slipway
