// Look.h: the colours, sizes and glyphs of the game's look, in one place.
#pragma once

#include "engine/core/Math.h"

namespace slipway::look {

using engine::Color;

inline constexpr Color kBackground = Color::Rgba8(36, 52, 71);     // calm deep slate
inline constexpr Color kRoad = Color::Rgba8(236, 240, 243);        // light road
inline constexpr Color kWallPalette = Color::Rgba8(52, 73, 94);    // walls are made transparent
inline constexpr Color kEdgeShadow = Color::Rgba8(178, 190, 204);  // shadow under a wall above
inline constexpr Color kDeadly = Color::Rgba8(231, 76, 60);
inline constexpr Color kGold = Color::Rgba8(244, 196, 48);
inline constexpr Color kGoldRim = Color::Rgba8(196, 142, 22);
inline constexpr Color kBall = Color::Rgba8(255, 255, 255);
inline constexpr Color kBallShade = Color::Rgba8(205, 214, 226);
inline constexpr Color kInk = Color::Rgba8(236, 240, 243);
inline constexpr Color kInkDim = Color::Rgba8(140, 160, 184);
inline constexpr Color kPanel = Color::Rgba8(247, 249, 251);
inline constexpr Color kPanelInk = Color::Rgba8(36, 52, 71);
inline constexpr Color kDim = Color::Rgba8(12, 18, 26, 180);
inline constexpr Color kButton = Color::Rgba8(58, 82, 108);
inline constexpr Color kAccent = Color::Rgba8(46, 204, 113);
inline constexpr Color kStarOff = Color::Rgba8(205, 212, 222);

inline constexpr const char* kStar = "\u2605";  // the stars of a card and of the result panel

}  // namespace slipway::look
