// Look.h: the colours, sizes and glyphs of the game's look, in one place, each colour with its
// counterpart in high contrast.
#pragma once

#include "engine/core/Math.h"

namespace slipway::look {

using engine::Color;

/// Whether the scenes built from now on take the high-contrast look. Every scene's build
/// starts by setting it from the stored "HighContrast" (BuildGameFlow), so a scene, its
/// templates and what it clones later all take the same look.
bool HighContrastInUse();
void UseHighContrast(bool on);

/// A colour of the look and its counterpart in high contrast. It reads as the colour of the
/// look in use when it is read: `.color = look::kInk` in a builder takes either, so no screen
/// needs code of its own for the setting.
struct Shade {
    Color normal, contrast;
    operator Color() const { return HighContrastInUse() ? contrast : normal; }  // NOLINT
};

// The high-contrast look is black and white with a few deep colours: every piece of the board
// stands 7:1 or more against the ground it lies on, and every text against its own.
inline constexpr Color kBlack = Color::Rgba8(0, 0, 0);
inline constexpr Color kWhite = Color::Rgba8(255, 255, 255);

inline constexpr Shade kBackground{Color::Rgba8(36, 52, 71), kBlack};     // calm deep slate
inline constexpr Shade kRoad{Color::Rgba8(236, 240, 243), kWhite};        // light road
inline constexpr Shade kWallPalette{Color::Rgba8(52, 73, 94), kBlack};    // walls are transparent
inline constexpr Shade kEdgeShadow{Color::Rgba8(178, 190, 204), kWhite};  // under a wall above
inline constexpr Shade kDeadly{Color::Rgba8(231, 76, 60), Color::Rgba8(150, 0, 0)};
/// Gold on dark grounds (the balance, prices, a coin's face inside its rim).
inline constexpr Shade kGold{Color::Rgba8(244, 196, 48), Color::Rgba8(255, 214, 0)};
/// A coin's rim: the ring that meets the road.
inline constexpr Shade kGoldRim{Color::Rgba8(196, 142, 22), Color::Rgba8(100, 66, 0)};
inline constexpr Shade kBall{kWhite, kWhite};
/// What lies faintly under a piece (the ball's shadow, a deadly cell's tint): none in high
/// contrast, where a piece's own edge meets the road.
inline constexpr Shade kShadow{{0.1f, 0.15f, 0.22f, 0.35f}, {0, 0, 0, 0}};
inline constexpr Shade kDeadlyTint{{0.91f, 0.3f, 0.24f, 0.22f}, {0, 0, 0, 0}};
/// A glint on a coin's band.
inline constexpr Shade kShine{{1, 1, 1, 0.55f}, {1, 1, 1, 0.55f}};
inline constexpr Shade kInk{Color::Rgba8(236, 240, 243), kWhite};  // text on dark grounds
inline constexpr Shade kInkDim{Color::Rgba8(140, 160, 184), Color::Rgba8(200, 200, 200)};
inline constexpr Shade kPanel{Color::Rgba8(247, 249, 251), kWhite};  // light cards and panels
inline constexpr Shade kPanelInk{Color::Rgba8(36, 52, 71), kBlack};  // text on them
inline constexpr Shade kPanelInkDim{Color::Rgba8(140, 160, 184), Color::Rgba8(70, 70, 70)};
inline constexpr Shade kDim{Color::Rgba8(12, 18, 26, 180), Color::Rgba8(0, 0, 0, 230)};
inline constexpr Shade kButton{Color::Rgba8(58, 82, 108), Color::Rgba8(0, 38, 100)};
/// A coin's empty socket in the HUD: the buttons' colour, or in high contrast a grey that stands
/// 8:1 against the black screen (the buttons' deep blue would all but vanish there).
inline constexpr Shade kSocket{Color::Rgba8(58, 82, 108), Color::Rgba8(160, 160, 160)};
inline constexpr Shade kAccent{Color::Rgba8(46, 204, 113), Color::Rgba8(0, 90, 0)};
/// What marks the one chosen among several (the editor's tool), bright on the dark screens.
inline constexpr Shade kChosen{Color::Rgba8(46, 204, 113), kWhite};
/// The stars of a card and of the result panel, won and not yet won.
inline constexpr Shade kStarOn{Color::Rgba8(244, 196, 48), kBlack};
inline constexpr Shade kStarOff{Color::Rgba8(205, 212, 222), kBlack};
/// A locked card or a button that cannot be pressed now; opaque in high contrast, so that its
/// text keeps its contrast over the dark screen.
inline constexpr Shade kDisabledTint{{0.78f, 0.78f, 0.78f, 0.5f}, {0.75f, 0.75f, 0.75f, 1}};
/// The edge drawn around buttons in high contrast, where a button's face alone would not stand
/// out from the black screen; none in the normal look.
inline constexpr Shade kButtonEdge{{0, 0, 0, 0}, kWhite};
inline constexpr float kButtonEdgeWidth = 3;

/// A caption's alpha on a button that cannot be used now: faded, but still 7:1 in high contrast.
inline constexpr float kFadedInk = 0.45f, kFadedInkContrast = 0.8f;
float FadedInkAlpha();

/// The text colour that stands out more on `fill`: the panels' dark ink or the light one.
Color InkOn(Color fill);

inline constexpr const char* kStar = "\u2605";  // the stars of a card and of the result panel
/// A star not yet won: the same star, or in high contrast its outline, since won and not won
/// are both dark there.
const char* StarSlot();

}  // namespace slipway::look
