// Screen.h: the logical screen the game draws to: its size in points and its refresh rate.
#pragma once

namespace engine {

/// A screen mode as the platform reports it.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

/// The logical screen (portrait 720 x 1280 unless the front end says otherwise). Screen
/// points have their origin at the bottom-left corner, y growing upwards.
class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    static int width() { return currentResolution().width; }
    static int height() { return currentResolution().height; }
    /// Width, height and refresh rate of the current engine's mode.
    static Resolution currentResolution();
    /// Set by the front end (and tests) for the current engine; sizes below 1 are raised to 1.
    static void SetSize(int width, int height, int refreshRate = 60);
};

}  // namespace engine
