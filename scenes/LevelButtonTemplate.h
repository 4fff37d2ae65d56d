// LevelButtonTemplate.h: the menu's level button: number, framed preview, lock and stars.
#pragma once

#include "engine/core/Template.h"

namespace slipway {

/// Laid out for the menu's 1080 x 1920 canvas, on a 450 x 635 card. Children: "Label" (the
/// number; odd numbers top left), "Frame" with "Preview", "StarSlots" (the empty stars),
/// "Stars" (three gold stars, hidden) and "Lock" (hidden).
engine::Template LevelButtonTemplate();

}  // namespace slipway
