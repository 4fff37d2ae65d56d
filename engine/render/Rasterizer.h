// Rasterizer.h: draws a frame's ops into a texture on the CPU, with anti-aliased edges.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/DrawOp.h"
#include "engine/render/PixelView.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {

/// The one drawing code of the game: the window shows its result and screenshots save it, so
/// what a test sees is what a player sees. Blends straight alpha over an opaque target.
/// The target may be a band of the screen: its row 0 is screen pixel row `firstRow`. Drawing
/// may be clipped to a rectangle of the target: pixels outside it are never touched, and those
/// inside come out exactly as an unclipped drawing would make them.
class Rasterizer {
public:
    Rasterizer(Texture& target, TextCache& texts, int firstRow = 0)
        : view_(PixelView::Of(target)),
          clip_(view_.bounds()),
          texts_(texts),
          firstRow_(static_cast<float>(firstRow)) {}
    /// Draws into `target`, whose pixels are the screen's, only inside `clip`.
    Rasterizer(PixelView target, TextCache& texts, PixelRect clip)
        : view_(target), clip_(clip.Intersect(target.bounds())), texts_(texts), firstRow_(0) {}

    /// Clears (the clip) to the list's background, then draws its ops (from the last that
    /// covers the whole clip opaquely, when one does).
    void Draw(const DrawList& list);
    /// The same for some of a list's ops, in the list's order: those that reach a larger clip
    /// than this one, picked out once for the bands it is drawn in.
    void Draw(Color background, const std::vector<const DrawOp*>& ops);
    /// False when `op` cannot touch a pixel of the clip.
    bool Reaches(const DrawOp& op) const;
    /// The columns [first, second) in which `op` sets every pixel of the clip's rows, whatever
    /// lay under it (an opaque upright square, or a rounded one between its corners).
    std::optional<std::pair<int, int>> CoveredColumns(const DrawOp& op) const;
    /// Draws ops over what the target holds.
    void DrawOps(const std::vector<DrawOp>& ops);
    void Clear(Color color);
    void Draw(const DrawOp& op);
    /// Lays out every text of `ops` now and keeps each mask on its op, so drawing them later
    /// (in bands, on several threads) needs no look-up.
    void PrepareTexts(std::vector<DrawOp>& ops) { PrepareTexts(ops, 0, 1); }
    /// The same for every `step`-th op from `first`: threads can share the work out.
    void PrepareTexts(std::vector<DrawOp>& ops, size_t first, size_t step);
    /// One op's text, when it is a text to draw.
    void PrepareText(DrawOp& op);

private:
    // Each takes the op's centre in this target's rows.
    void DrawShape(const DrawOp& op, Vec2 centre);
    void DrawRoundShape(const DrawOp& op, Vec2 centre, float radius);
    void DrawAxisAlignedSquare(const DrawOp& op, Vec2 centre);
    void DrawPicture(const DrawOp& op, Vec2 centre);
    void DrawText(const DrawOp& op, Vec2 centre);
    std::shared_ptr<const TextBitmap> MaskFor(const DrawOp& op);
    /// True when `op` sets every pixel of the clip (see `CoveredColumns`).
    bool Covers(const DrawOp& op) const;
    /// Clears to `background`, then draws ops 0 to count - 1 (`at(i)` gives op i), from the
    /// last that covers the clip.
    template <class At>
    void DrawFromCover(Color background, size_t count, At at);
    void Blend(int x, int y, uint32_t rgb, float alpha);
    /// Pixels [x0, x1) of row y, all at one alpha.
    void BlendSpan(int y, int x0, int x1, uint32_t rgb, float alpha);

    uint32_t& Pixel(int x, int y) const { return view_.Row(y)[x]; }

    PixelView view_;
    PixelRect clip_;  // in the target's pixels
    TextCache& texts_;
    float firstRow_;
};

}  // namespace engine
