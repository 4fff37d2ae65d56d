// BrowserCanvas.cpp: laying the canvas out in the window and putting frames onto it.
#include "engine/platform/web/BrowserCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kTallestShape = 22.0f / 9.0f;  // height over width

// clang-format off
EM_JS(double, slipway_window_width, (), { return window.innerWidth; });
EM_JS(double, slipway_window_height, (), { return window.innerHeight; });
EM_JS(double, slipway_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// Puts a rectangle of the frame (RGBA bytes at `pixels`, the whole frame's rows) onto the
// canvas. A canvas that is read and written from memory takes frames as a copy, where a GPU
// canvas would upload each one.
EM_JS(void, slipway_canvas_put, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    if (!Module.slipwayContext)
        Module.slipwayContext = Module.canvas.getContext("2d", {alpha: false, willReadFrequently: true});
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.slipwayContext.putImageData(new ImageData(bytes, width, height), 0, 0, x, y, w, h);
});

// Counts the frames shown (Module.slipwayFrames) and keeps the time of the first
// (Module.slipwayFirstFrame, ms from the page's start), for whoever measures the page; the
// page's Module.onFirstFrame runs after the first, once the browser has painted it.
EM_JS(void, slipway_canvas_shown, (), {
    Module.slipwayFrames = (Module.slipwayFrames || 0) + 1;
    if (Module.slipwayFirstFrame !== undefined) return;
    Module.slipwayFirstFrame = performance.now();
    if (Module.onFirstFrame) setTimeout(Module.onFirstFrame, 0);
});

EM_JS(void, slipway_canvas_place, (double left, double top, double width, double height), {
    const style = Module.canvas.style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
});
// clang-format on

// 0xAARRGGBB words to the bytes R, G, B, A: red and blue change places, two pixels at a time
// (a first frame turns a million of them).
void ToImageDataOrder(const uint32_t* from, uint32_t* to, int count) {
    constexpr uint64_t kKept = 0xFF00FF00FF00FF00ull, kLow = 0x000000FF000000FFull;
    for (; count >= 2; count -= 2, from += 2, to += 2) {
        uint64_t two;
        std::memcpy(&two, from, sizeof two);
        two = (two & kKept) | ((two >> 16) & kLow) | ((two & kLow) << 16);
        std::memcpy(to, &two, sizeof two);
    }
    if (count == 1) *to = (*from & 0xFF00FF00u) | ((*from >> 16) & 0xFFu) | ((*from & 0xFFu) << 16);
}

}  // namespace

Vec2 ScreenShapeFor(Vec2 window) {
    const Vec2 standard{float(Screen::kDefaultWidth), float(Screen::kDefaultHeight)};
    if (window.x <= 0 || window.y <= 0) return standard;
    const float shape = std::min(window.y / window.x, kTallestShape);
    if (shape <= standard.y / standard.x) return standard;
    return {standard.x, std::round(standard.x * shape)};
}

CanvasPixels CanvasPixelsFor(Vec2 css, double devicePixelRatio) {
    double ratio = std::max(devicePixelRatio, 0.25);
    const double area = double(css.x) * css.y * ratio * ratio;
    if (area > kMostCanvasPixels) ratio *= std::sqrt(kMostCanvasPixels / area);
    return {std::max(1, int(std::lround(css.x * ratio))),
            std::max(1, int(std::lround(css.y * ratio)))};
}

bool BrowserCanvas::Layout() {
    const Vec2 window{float(slipway_window_width()), float(slipway_window_height())};
    const double ratio = slipway_pixel_ratio();
    if (window == window_ && ratio == ratio_ && logical_.x > 0) return false;
    window_ = window;
    ratio_ = ratio;
    const Vec2 logical = ScreenShapeFor(window);
    box_ = Letterbox::Fit(window, logical);
    const Rect& v = box_.viewport;
    slipway_canvas_place(v.x, v.y, v.w, v.h);
    const CanvasPixels pixels = CanvasPixelsFor({v.w, v.h}, ratio);
    if (logical == logical_ && pixels == pixels_) return false;
    if (pixels != pixels_)
        emscripten_set_canvas_element_size("#canvas", pixels.width, pixels.height);
    if (logical != logical_) Screen::SetSize(int(logical.x), int(logical.y));
    logical_ = logical;
    pixels_ = pixels;
    return true;
}

Vec2 BrowserCanvas::ToScreen(Vec2 page) const { return box_.WindowToScreen(page, logical_); }

Vec2 BrowserCanvas::ToPage(Vec2 screen) const {
    return {box_.viewport.x + screen.x * box_.scale,
            box_.viewport.y + (logical_.y - screen.y) * box_.scale};
}

Rect BrowserCanvas::ToPageBox(const Rect& screen) const {
    const Vec2 topLeft = ToPage(Vec2{screen.x, screen.y + screen.h});
    const Vec2 bottomRight = ToPage(Vec2{screen.x + screen.w, screen.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void BrowserCanvas::Present(const Texture& frame, const std::vector<PixelRect>& changed) {
    if (rgbaSize_ != frame.pixels.size()) {
        rgba_.reset(new uint32_t[frame.pixels.size()]);
        rgbaSize_ = frame.pixels.size();
    }
    for (const PixelRect& r : changed) {
        for (int y = r.y; y < r.bottom(); ++y) {
            const size_t start = static_cast<size_t>(y) * frame.width + r.x;
            ToImageDataOrder(frame.pixels.data() + start, rgba_.get() + start, r.w);
        }
        slipway_canvas_put(rgba_.get(), frame.width, frame.height, r.x, r.y, r.w, r.h);
    }
    slipway_canvas_shown();
}

}  // namespace engine
