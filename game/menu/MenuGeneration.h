// MenuGeneration.h: the level menu: one button per level with its lock, stars and preview.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Board.h"
#include "game/level/LevelsDB.h"
#include "game/menu/LevelButtonController.h"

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
    /// for the next frame, so a long list never holds up a frame. One preview always goes.
    static constexpr long long kPreviewPixelsPerFrame = 1 << 19;

    void OnStart() override;
    /// Moves the indicator, except in a frame in which the pointer went down, and draws the
    /// previews that are due.
    void OnFrame() override;

    /// Makes the button of level `ind` (from 1). Its level file is read when its preview is
    /// first due; one that cannot be read is logged then, naming the file, and leaves that
    /// button without a preview.
    void CreateLevel(int32_t ind);
    /// Reads level `levelIndex`'s file (from 1) into the reader fields, as the game reads it.
    void loadJson(int32_t levelIndex);
    /// Cuts `values` into rows of `rows` values.
    BoardRef createDoubleList() const;
    /// Draws the previews that are due (0.1 s after the menu was built): first those of the
    /// cards on the screen, then the others near it, nearest first, as many as a frame's preview
    /// pixels allow. A card far from the screen gets its preview when it comes near, and one
    /// that goes far away lets its picture go.
    void DrawPreviews();
    /// Draws the walls of `a` into a new texture the size of `image`'s rectangle.
    void Render(const Board& a, engine::RawImage& image) const;
    /// Places the scroll indicator by the list's scroll position: along its track from end to
    /// end when it sits on one (its parent's rectangle), else between -250 and 250 (SliderX).
    void SliderPos();
    /// The indicator's x for a list of `children` buttons in cells of `cell` + `spacing` at
    /// scroll position `position`.
    static float SliderX(float cell, float spacing, float position, int children);
    /// The indicator's x on a track: -`travel` with the list at its start (position 0),
    /// `travel` at its end (`end`, negative), in proportion between.
    static float TrackX(float position, float end, float travel);

private:
    /// A card's preview: its level, and the Board cut from its file once that was read.
    struct Preview {
        engine::Ref<LevelButtonController> button;
        int32_t level = 0;
        BoardRef board;
        std::string file;
        bool done = false;  // drawn, or found unreadable
        bool read = false;  // `board` and `file` hold the level's file
    };
    /// Reads the card's level file into its Board, once; false (logged, and the card shows
    /// that it has no preview) when the file cannot be read.
    bool ReadPreviewBoard(Preview& preview);
    /// True when a preview of `pixels` may be drawn in this frame, and counts it.
    bool TakePreviewPixels(long long pixels);
    /// Draws the preview; false when it could not be drawn (the card then says so).
    bool DrawPreview(Preview& preview);
    /// Cards either side of those near the screen whose pictures are kept.
    static constexpr size_t kKeptCards = 8;
    /// The run of cards [first, last) that lie within `reach` screen points of the screen.
    void CardsNear(float reach, size_t& first, size_t& last);
    std::string readFile_;  // the level file read last, for error messages
    double budgetTime_ = -1;
    long long budgetUsed_ = 0;
    std::vector<Preview> previews_;  // one per card, in the list's order
    size_t previewsLeft_ = 0;
    std::vector<size_t> drawn_;  // the cards whose pictures are drawn and kept
    double builtAt_ = 0;
    float previewsAt_ = 1e30f;      // where the list stood when previews were last looked at
    bool previewsWaiting_ = true;   // some near ones waited for the next frame's pixels
    size_t orderedFor_ = SIZE_MAX;  // the count of cards the order was looked at for
    bool ordered_ = false;
};

/// One wall square of a preview: pixels x0..x0 + cw and y0..y0 + ch, both ends included (so
/// neighbours overlap by one pixel). Pixels past the texture's edge are dropped.
void DrawRect(engine::Texture& texture, int32_t y0, int32_t x0, float cw, float ch,
              engine::Color color);

}  // namespace slipway
