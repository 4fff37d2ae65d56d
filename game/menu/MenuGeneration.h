// MenuGeneration.h: the level menu: one button per level with its lock, stars and preview.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Board.h"
#include "game/level/LevelsDB.h"

namespace slipway {

/// Builds the screen once, in its start handler, from the progress records (which it brings up
/// to date in memory but never saves), and keeps the scroll indicator in step with the list.
class MenuGeneration : public engine::Component {
public:
    // ---- designer data ----
    /// Parent of the buttons; carries the grid layout that the indicator reads.
    engine::Ref<engine::RectTransform> levelsContainer;
    /// The level button: a LevelButtonController with its raw image, and a "Stars" child whose
    /// children are the star images (inactive).
    engine::Template levelPF;
    int32_t levelsCount = 0;
    /// The menu's canvas: its width sets the size of the buttons.
    engine::Ref<engine::SceneObject> canvas;
    /// The scroll indicator; only its local position is set.
    engine::Ref<engine::SceneObject> Slider;
    engine::Color PixColor{0, 0, 0, 1};         ///< walls in the previews
    engine::Color BackgroundColor{1, 1, 1, 1};  ///< everything else in the previews

    // ---- computed ----
    float ScrRes = 0;
    LevelsDBRef db;
    /// The level file read last (each loadJson overwrites them).
    std::string mapName, version;
    int64_t columns = 0, rows = 0;
    std::optional<std::vector<int64_t>> values;

    /// Seconds between a button and its preview.
    static constexpr float kPreviewDelay = 0.1f;
    /// Preview pixels drawn in one frame at the most (half a megapixel); the previews past it wait
    /// for the next frame, in button order, so a long list never holds up a frame. One preview
    /// always goes.
    static constexpr long long kPreviewPixelsPerFrame = 1 << 19;

    void OnStart() override;
    /// Moves the indicator, except in a frame in which the pointer went down.
    void OnFrame() override;

    /// Makes the button of level `ind` (from 1). A level file that cannot be read is logged,
    /// naming the file, and leaves that button without a preview.
    void CreateLevel(int32_t ind);
    /// Reads level `levelIndex`'s file (from 1) into the reader fields, as the game reads it.
    void loadJson(int32_t levelIndex);
    /// Cuts `values` into rows of `rows` values.
    BoardRef createDoubleList() const;
    /// Builds the Board at once, draws it 0.1 s later (or on the first later frame that has
    /// preview pixels to spare).
    engine::Routine Roll(engine::Ref<engine::RawImage> image);
    /// Draws the walls of `a` into a new texture the size of `image`'s rectangle.
    void Render(const Board& a, engine::RawImage& image) const;
    /// Places the scroll indicator by the list's scroll position, between -250 and 250.
    void SliderPos();
    /// The indicator's x for a list of `children` buttons in cells of `cell` + `spacing` at
    /// scroll position `position`.
    static float SliderX(float cell, float spacing, float position, int children);

private:
    /// True when a preview of `pixels` may be drawn in this frame, and counts it.
    bool TakePreviewPixels(long long pixels);
    std::string readFile_;  // the level file read last, for error messages
    double budgetTime_ = -1;
    long long budgetUsed_ = 0;
};

/// One wall square of a preview: pixels x0..x0 + cw and y0..y0 + ch, both ends included (so
/// neighbours overlap by one pixel). Pixels past the texture's edge are dropped.
void DrawRect(engine::Texture& texture, int32_t y0, int32_t x0, float cw, float ch,
              engine::Color color);

}  // namespace slipway
