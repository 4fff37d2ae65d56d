// Rasterizer.h: draws a frame's ops into a texture on the CPU, with anti-aliased edges.
#pragma once

#include "engine/render/DrawOp.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {

/// The one drawing code of the game: the window shows its result and screenshots save it, so
/// what a test sees is what a player sees. Blends straight alpha over an opaque target.
/// The target may be a band of the screen: its row 0 is screen pixel row `firstRow`.
class Rasterizer {
public:
    Rasterizer(Texture& target, TextCache& texts, int firstRow = 0)
        : target_(target), texts_(texts), firstRow_(static_cast<float>(firstRow)) {}

    /// Clears to the list's background, then draws its ops.
    void Draw(const DrawList& list);
    /// Draws ops over what the target holds.
    void DrawOps(const std::vector<DrawOp>& ops);
    void Clear(Color color);
    void Draw(const DrawOp& op);

private:
    void DrawShape(const DrawOp& op);
    void DrawAxisAlignedSquare(const DrawOp& op);
    void DrawPicture(const DrawOp& op);
    void DrawText(const DrawOp& op);
    void Blend(int x, int y, uint32_t rgb, float alpha);

    Texture& target_;
    TextCache& texts_;
    float firstRow_;
};

}  // namespace engine
