// DamageRenderer.h: draws each frame over the last one, only where the two differ.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawListDiff.h"
#include "engine/render/PixelView.h"

namespace engine {

class TextCache;

/// Keeps the last frame it drew into a target and, given the next, draws again only the
/// rectangles where the two draw lists differ, each clipped as a band of the screen is; when a
/// group of ops moved by whole pixels (a scrolled list), their pixels are moved by a copy and
/// only what they uncovered is drawn. When frame after frame changes most of the screen with
/// the same ops at the bottom of the list unchanged (a panel fading over a still screen), the
/// picture those ops make is kept, and each frame copies it and draws only the ops above. The
/// result is the same, pixel for pixel, as drawing the whole frame. A front end presents the
/// rectangles it returns, and presents nothing when there are none.
class DamageRenderer {
public:
    /// Draws `list` (in target pixels) into `target`, inside `screen`; what lies outside
    /// `screen` is filled with `bars` on a whole drawing. Returns the rectangles drawn.
    std::vector<PixelRect> Draw(DrawList list, PixelView target, PixelRect screen, TextCache& texts,
                                Color bars = {0, 0, 0, 1});
    /// The target's pixels are no longer what was drawn (resized, lost): draw all next time.
    void Invalidate() {
        valid_ = false;
        ForgetKept();
    }
    /// How many frames were drawn by moving the last one's pixels (a scrolled list).
    int scrolls() const { return scrolls_; }
    /// How many frames were drawn over the kept picture of the ops below (a fade).
    int keptFrames() const { return keptFrames_; }

    /// Past this many rectangles they are drawn as one.
    static constexpr size_t kMostRects = 8;
    /// Damage over this share of the screen is drawn as a whole frame.
    static constexpr double kWholeShare = 0.6;
    /// The fewest unchanged ops at the bottom of the list whose picture is worth keeping.
    static constexpr size_t kFewestKeptOps = 4;

private:
    std::vector<PixelRect> DrawWhole(DrawList& list, PixelView target, PixelRect screen,
                                     TextCache& texts, Color bars);
    /// Draws the screen as the kept picture of the list's first `unchanged` ops (made now when
    /// none is kept) with the ops above it drawn over.
    std::vector<PixelRect> DrawOverKept(DrawList& list, size_t unchanged, PixelView target,
                                        PixelRect screen, TextCache& texts);
    void ForgetKept() {
        std::vector<uint32_t>().swap(kept_);
        keptOps_ = 0;
        wholeUnchanged_ = 0;
    }

    DrawnFrame last_;
    PixelView lastTarget_;
    PixelRect lastScreen_;
    bool valid_ = false;
    int scrolls_ = 0;
    int keptFrames_ = 0;
    std::vector<uint32_t> kept_;  // the screen as the list's first keptOps_ ops drew it
    size_t keptOps_ = 0;          // 0: no picture is kept
    size_t wholeUnchanged_ = 0;   // the unchanged first ops of the last frame drawn whole, or 0
};

}  // namespace engine
