// GameTemplates.h: the templates of the game scene: board square, coin, hint arrow, effects,
// fireworks.
#pragma once

#include "engine/core/Template.h"

namespace slipway::templates {

/// One board square: a sprite with the edge mark (a shadow strip along its top) as first child.
engine::Template Square();
/// A gold disc with a rim.
engine::Template Coin();
/// A red cross laid over a deadly cell, so a player can see the danger.
engine::Template DeadlyMark();
/// Laid over an exit while it is closed: the bars of a shut gate.
engine::Template ClosedExitMark();
/// The hint: an arrow one cell long pointing right (turned to the hint's way), nudging on;
/// still when `calm` (reduced motion).
engine::Template HintArrow(bool calm);
/// The puff where the ball leaves the board.
engine::Template OutEffect();
/// The sparkle of a taken coin.
engine::Template CoinEffect();
/// The win fireworks; the first child is the part placed at the exit and turned. When `calm`
/// (reduced motion) that child is all there is.
engine::Template Saluts(bool calm);

}  // namespace slipway::templates
