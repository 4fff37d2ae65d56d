// FramePainter.h: a front end's one call to draw a frame: draw it, get the rectangles to present.
#pragma once

#include <vector>

#include "engine/render/DamageRenderer.h"
#include "engine/render/PixelView.h"

namespace engine {

class Engine;
class TextCache;

/// Draws an engine's frames into a front end's pixels (a window's surface, a web canvas's
/// buffer) at the target's own size, the logical screen letterboxed with black bars. Only what
/// changed since the last paint is drawn.
class FramePainter {
public:
    explicit FramePainter(TextCache& texts) : texts_(texts) {}

    /// Draws the engine's current frame into `target` and returns the rectangles of it that
    /// changed, for the front end to present; none when the picture is the same as last time.
    std::vector<PixelRect> Paint(const Engine& engine, PixelView target);
    /// Lays out the texts of the engine's current frame as `target` would show them, and keeps
    /// them, so that the Paint after it only looks them up: a front end can do the one in a
    /// task and the other in the next. Draws nothing.
    void LayOutTexts(const Engine& engine, PixelView target);
    /// The target no longer shows what was painted (its window was exposed or resized): the
    /// next paint draws everything.
    void Invalidate() { renderer_.Invalidate(); }
    /// How many paints moved the last picture's pixels by a copy (a scrolled list).
    int scrolls() const { return renderer_.scrolls(); }

private:
    TextCache& texts_;
    DamageRenderer renderer_;
};

}  // namespace engine
