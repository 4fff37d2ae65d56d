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

    static int width() { return width_; }
    static int height() { return height_; }
    /// Width, height and refresh rate of the current mode.
    static Resolution currentResolution() { return {width_, height_, refreshRate_}; }
    /// Set by the front end (and tests); sizes below 1 are raised to 1.
    static void SetSize(int width, int height, int refreshRate = 60);

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline int refreshRate_ = 60;
};

}  // namespace engine
