// LevelButtonTemplate.h: the menu's level button: number, framed preview, lock and stars.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace slipway {

/// The card's size on the menu's 1080 x 1920 canvas; the menu's grid lays its cells out by it.
inline constexpr engine::Vec2 kLevelCardSize{450, 635};

/// Laid out for the menu's canvas, on a `kLevelCardSize` card. Children: "Label" (the
/// number; odd numbers top left), "Frame" with "Preview", "StarSlots" (the empty stars),
/// "Stars" (three gold stars, hidden) and "Lock" (hidden).
engine::Template LevelButtonTemplate();

}  // namespace slipway
