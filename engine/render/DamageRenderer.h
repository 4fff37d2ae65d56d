// DamageRenderer.h: draws each frame over the last one, only where the two differ.
#pragma once

#include <vector>

#include "engine/render/DrawListDiff.h"
#include "engine/render/PixelView.h"

namespace engine {

class TextCache;

/// Keeps the last frame it drew into a target and, given the next, draws again only the
/// rectangles where the two draw lists differ, each clipped as a band of the screen is; when a
/// group of ops moved by whole pixels (a scrolled list), their pixels are moved by a copy and
/// only what they uncovered is drawn. The result is the same, pixel for pixel, as drawing the
/// whole frame. A front end presents the
/// rectangles it returns, and presents nothing when there are none.
class DamageRenderer {
public:
    /// Draws `list` (in target pixels) into `target`, inside `screen`; what lies outside
    /// `screen` is filled with `bars` on a whole drawing. Returns the rectangles drawn.
    std::vector<PixelRect> Draw(DrawList list, PixelView target, PixelRect screen, TextCache& texts,
                                Color bars = {0, 0, 0, 1});
    /// The target's pixels are no longer what was drawn (resized, lost): draw all next time.
    void Invalidate() { valid_ = false; }
    /// How many frames were drawn by moving the last one's pixels (a scrolled list).
    int scrolls() const { return scrolls_; }

    /// Past this many rectangles they are drawn as one.
    static constexpr size_t kMostRects = 8;
    /// Damage over this share of the screen is drawn as a whole frame.
    static constexpr double kWholeShare = 0.6;

private:
    std::vector<PixelRect> DrawWhole(DrawList& list, PixelView target, PixelRect screen,
                                     TextCache& texts, Color bars);

    DrawnFrame last_;
    PixelView lastTarget_;
    PixelRect lastScreen_;
    bool valid_ = false;
    int scrolls_ = 0;
};

}  // namespace engine
