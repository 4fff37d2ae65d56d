// LevelButtonTemplate.h: the menu's level button: number, framed preview, lock and stars.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace slipway {

/// The card's size on the menu's 1080 x 1920 canvas; the menu's grid lays its cells out by it.
inline constexpr engine::Vec2 kLevelCardSize{450, 635};

/// Laid out for the menu's canvas, on a `kLevelCardSize` card. Children: "Label" (the
/// number; odd numbers top left), "Frame" with "Preview", "NoPreview" (hidden: shown when
/// the level's file gives no picture) and "Lock" (hidden), "StarSlots" (the empty stars) and
/// "Stars" (three gold stars, hidden).
engine::Template LevelButtonTemplate();

}  // namespace slipway
