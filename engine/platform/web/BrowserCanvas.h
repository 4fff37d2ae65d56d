// BrowserCanvas.h: the page's canvas: its shape in the browser window, and showing frames on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PixelView.h"

namespace engine {

class Texture;

/// The logical screen that fits a browser window: 720 points wide, 1280 high, except that a
/// window taller than 9:16 (a phone held upright) gets a taller screen, so the game fills it
/// (up to 9:22, past which it is letterboxed again). Pure, for tests and for the canvas.
Vec2 ScreenShapeFor(Vec2 window);

/// A canvas's size in its own pixels.
struct CanvasPixels {
    int width = 0, height = 0;
    friend bool operator==(const CanvasPixels&, const CanvasPixels&) = default;
};

/// The canvas pixels for a box of `css` CSS pixels at `devicePixelRatio` device pixels each:
/// the screen's own pixels, up to `kMostCanvasPixels` in all (past that the browser scales the
/// canvas up a little). Pure, for tests and for the canvas.
CanvasPixels CanvasPixelsFor(Vec2 css, double devicePixelRatio);
/// A 1440 x 3200 screen, the sharpest phones': a frame drawn whole costs about four times a
/// 720 x 1280 one.
inline constexpr double kMostCanvasPixels = 1440.0 * 3200.0;

/// The canvas element "#canvas" inside the full-page "#stage". Its size on the page is the
/// letterbox of the window; its pixels are the device's under that box, into which the frame
/// of the logical screen is drawn.
class BrowserCanvas {
public:
    /// Reads the window's size and pixel ratio and lays the canvas out; true when the canvas's
    /// pixels or the logical screen changed (the engine's Screen is set to it).
    bool Layout();
    /// The canvas's pixels, the size of the frame to draw.
    CanvasPixels pixels() const { return pixels_; }
    /// A point in the page's CSS pixels (from the window's top-left) as a logical screen
    /// point (origin bottom-left, y up); points on the bars are held at the nearest edge.
    Vec2 ToScreen(Vec2 page) const;
    /// A logical screen point as a point of the page, the other way round.
    Vec2 ToPage(Vec2 screen) const;
    /// A logical screen rectangle as the page places a box over it: its top-left corner and
    /// its size, in CSS pixels.
    Rect ToPageBox(const Rect& screen) const;
    /// Shows the `changed` rectangles of a frame of the logical screen's size.
    void Present(const Texture& frame, const std::vector<PixelRect>& changed);

private:
    Vec2 window_{0, 0};
    double ratio_ = 0;  // device pixels per CSS pixel
    Vec2 logical_{0, 0};
    CanvasPixels pixels_;
    Letterbox box_;
    // The frame in the byte order of ImageData, where it changed; left unset elsewhere (only
    // changed rectangles are put), so making it costs no fill.
    std::unique_ptr<uint32_t[]> rgba_;
    size_t rgbaSize_ = 0;
};

}  // namespace engine
