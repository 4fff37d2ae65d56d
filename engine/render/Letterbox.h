// Letterbox.h: fitting the portrait logical screen into a window of any shape, and back.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawOp.h"
#include "engine/render/PixelView.h"

namespace engine {

/// The largest rectangle of the logical screen's shape centred in the window, with bars on
/// the two other sides. Window coordinates: pixels from the top-left, y down.
struct Letterbox {
    Rect viewport;    ///< where the logical screen lands in the window
    float scale = 1;  ///< window pixels per logical point

    static Letterbox Fit(Vec2 window, Vec2 logical);
    /// A window point as a logical screen point (origin bottom-left, y up); points on the
    /// bars are held at the nearest edge.
    Vec2 WindowToScreen(Vec2 window, Vec2 logical) const;
    /// The window pixels the logical screen covers, whole pixels only (bars are what is left).
    PixelRect pixels() const;
    /// A frame drawn in logical pixels, moved and scaled to draw straight into the window at its
    /// own size: edges and text stay sharp at any scale. Scale 1 at the origin changes nothing.
    DrawList Place(DrawList list) const;
};

/// The window size to open: the logical size scaled down (never up) to at most
/// `heightShare` of the display's height and its whole width.
Vec2 InitialWindowSize(Vec2 logical, Vec2 display, float heightShare);

}  // namespace engine
