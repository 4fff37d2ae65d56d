// DrawListDiff.h: where two frames' draw lists differ, as rectangles of pixels to draw again.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/DrawOp.h"
#include "engine/render/PixelView.h"

namespace engine {

/// Every pixel that `op` may touch, anti-aliased edges included; empty when it draws nothing.
/// A text is measured from its mask, so it must be laid out first.
PixelRect OpBounds(const DrawOp& op);

/// The two ops draw exactly the same pixels. A picture counts as changed once its texture was
/// applied again (`textureVersion` is what the texture's version was when `a` was drawn).
bool SameDrawing(const DrawOp& a, unsigned textureVersion, const DrawOp& b);

/// A frame drawn last, with what its textures' versions were then.
struct DrawnFrame {
    DrawList list;
    std::vector<unsigned> textureVersions;  ///< one per op, 0 for ops without a texture

    /// Keeps `list` as drawn now.
    static DrawnFrame Of(DrawList list);
};

/// The ops of `next` that draw as the same op of `last` did get that op's text mask (so
/// only new texts are laid out); returns, for every op of both lists that is not matched, its
/// bounds. Matching keeps order: a common start, a common end, and between them ops at the
/// same place when the two middles are as long as each other. Every pixel outside the
/// returned rectangles is touched by the same ops in the same order in both frames.
/// `layOut` lays out a text op of `next` that has no mask yet.
template <class LayOut>
std::vector<PixelRect> DiffDrawLists(const DrawnFrame& last, DrawList& next, LayOut&& layOut);

/// Merges rectangles that touch or overlap where their union draws no more than they do, then,
/// while more than `most` are left, the two whose union adds the least area.
std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, size_t most);

/// A frame in which a group of ops moved by the same whole number of pixels, as a list does
/// when it scrolls: the pixels inside `copy` are those of the last frame at `copy` less
/// (`dx`, `dy`), and every other pixel that may differ lies in `damage`.
struct ScrollDiff {
    int dx = 0, dy = 0;
    PixelRect copy;
    std::vector<PixelRect> damage;
    size_t moved = 0;  ///< ops that moved with the copy
};

/// Looks for ops of `next` that draw exactly as ops of `last` did, moved by one shift of whole
/// pixels (most of them agreeing, in the same order), and returns what to copy and what to draw
/// again inside `screen`; nothing when no group moved. Moved ops get their old text masks;
/// `layOut` lays out any other text of `next` that has none.
std::optional<ScrollDiff> DiffScrolledDrawLists(const DrawnFrame& last, DrawList& next,
                                                PixelRect screen,
                                                const std::function<void(DrawOp&)>& layOut);

// ---------------------------------------------------------------------------------------------

template <class LayOut>
std::vector<PixelRect> DiffDrawLists(const DrawnFrame& last, DrawList& next, LayOut&& layOut) {
    const std::vector<DrawOp>& a = last.list.ops;
    std::vector<DrawOp>& b = next.ops;
    auto same = [&](size_t i, size_t j) {
        if (!SameDrawing(a[i], last.textureVersions[i], b[j])) return false;
        b[j].textMask = a[i].textMask;
        return true;
    };
    size_t front = 0;
    while (front < a.size() && front < b.size() && same(front, front)) ++front;
    size_t back = 0;
    while (back < a.size() - front && back < b.size() - front &&
           same(a.size() - 1 - back, b.size() - 1 - back))
        ++back;
    const size_t aEnd = a.size() - back, bEnd = b.size() - back;
    std::vector<bool> aChanged(aEnd - front, true), bChanged(bEnd - front, true);
    if (aEnd - front == bEnd - front)
        for (size_t k = 0; k < aEnd - front; ++k)
            aChanged[k] = bChanged[k] = !same(front + k, front + k);
    std::vector<PixelRect> damage;
    for (size_t k = 0; k < aChanged.size(); ++k)
        if (aChanged[k]) damage.push_back(OpBounds(a[front + k]));
    for (size_t k = 0; k < bChanged.size(); ++k)
        if (bChanged[k]) {
            DrawOp& op = b[front + k];
            if (op.kind == DrawOp::Kind::Text && !op.textMask) layOut(op);
            damage.push_back(OpBounds(op));
        }
    std::erase_if(damage, [](const PixelRect& r) { return r.empty(); });
    return damage;
}

}  // namespace engine
