// DrawListDiff.cpp: the reach of each kind of op, comparing ops, merging rectangles.
#include "engine/render/DrawListDiff.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

/// Pixels [x0, x1) x [y0, y1) grown by `margin`, rounded outwards.
PixelRect Around(float x0, float y0, float x1, float y1, int margin) {
    const int left = static_cast<int>(std::floor(x0)) - margin,
              top = static_cast<int>(std::floor(y0)) - margin;
    return {left, top, static_cast<int>(std::ceil(x1)) + margin - left,
            static_cast<int>(std::ceil(y1)) + margin - top};
}

}  // namespace

PixelRect OpBounds(const DrawOp& op) {
    if (op.color.a <= 0) return {};
    const float hw = std::abs(op.size.x) / 2, hh = std::abs(op.size.y) / 2;
    const float cx = op.centre.x, cy = op.centre.y;
    switch (op.kind) {
        case DrawOp::Kind::Shape: {
            // A turned shape may reach its half diagonal in any direction.
            const bool upright = std::fmod(op.rotation, 360.0f) == 0;
            const float rx = upright ? hw : std::sqrt(hw * hw + hh * hh), ry = upright ? hh : rx;
            return Around(cx - rx, cy - ry, cx + rx, cy + ry, 2);
        }
        case DrawOp::Kind::Picture: return Around(cx - hw, cy - hh, cx + hw, cy + hh, 1);
        case DrawOp::Kind::Text: {
            const TextBitmap* mask = op.textMask.get();
            if (op.text.empty() || !mask || mask->height == 0) return {};
            // As the rasterizer places it: each line aligned alone, one pixel of margin on the
            // left.
            const float left = cx - op.size.x / 2, top = cy - op.size.y / 2;
            const float y0 = PixelEdge(top + (op.size.y - mask->height) * op.alignY);
            float x0 = 1e30f, x1 = -1e30f;
            for (int width : mask->lineWidths) {
                const float x = PixelEdge(left + (op.size.x - width) * op.alignX) - 1;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + mask->width);
            }
            return Around(x0, y0, x1, y0 + mask->height, 1);
        }
    }
    return {};
}

bool SameDrawing(const DrawOp& a, unsigned textureVersion, const DrawOp& b) {
    if (a.kind != b.kind || !(a.centre == b.centre) || !(a.size == b.size) || !(a.color == b.color))
        return false;
    switch (a.kind) {
        case DrawOp::Kind::Shape:
            return a.shape == b.shape && a.rotation == b.rotation && a.fill == b.fill &&
                   a.outline == b.outline;
        case DrawOp::Kind::Picture:
            return a.texture == b.texture && a.fill == b.fill &&
                   (!b.texture || b.texture->version() == textureVersion);
        case DrawOp::Kind::Text:
            return a.text == b.text && a.fontPixels == b.fontPixels && a.bold == b.bold &&
                   a.wrap == b.wrap && a.alignX == b.alignX && a.alignY == b.alignY;
    }
    return false;
}

DrawnFrame DrawnFrame::Of(DrawList list) {
    DrawnFrame frame;
    frame.textureVersions.reserve(list.ops.size());
    for (const DrawOp& op : list.ops)
        frame.textureVersions.push_back(op.texture ? op.texture->version() : 0);
    frame.list = std::move(list);
    return frame;
}

std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, size_t most) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // Two that touch become one when that draws no more than the two apart (a strip beside a
    // bar it only touches stays apart: their union would cover what neither does). Each merge
    // makes one rectangle of two, so this ends; the sets are a few dozen at most.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const PixelRect both = rects[i].Union(rects[j]);
                if (rects[i].Touches(rects[j]) &&
                    both.area() <= rects[i].area() + rects[j].area()) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    // Too many: the two whose union adds the least area become one, until few enough are left
    // (a strip at one side of the screen and a thumb at the other stay apart).
    while (rects.size() > std::max<size_t>(most, 1)) {
        size_t bestI = 0, bestJ = 1;
        long long bestGrowth = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth =
                    rects[i].Union(rects[j]).area() - rects[i].area() - rects[j].area();
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        rects[bestI] = rects[bestI].Union(rects[bestJ]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(bestJ));
    }
    return rects;
}

namespace {

/// The ops draw the same but for their place: the fields that SameDrawing compares, less the
/// centre, folded into one number.
size_t LooksHash(const DrawOp& op) {
    size_t h = std::hash<int>()(static_cast<int>(op.kind));
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (float v : {op.size.x, op.size.y, op.color.r, op.color.g, op.color.b, op.color.a})
        mix(std::hash<float>()(v));
    mix(std::hash<const void*>()(op.texture.get()));
    // Of a text, its length and first and last bytes tell most apart, without hashing it all.
    mix(op.text.size());
    if (!op.text.empty())
        mix(static_cast<unsigned char>(op.text.front()) << 8 |
            static_cast<unsigned char>(op.text.back()));
    return h;
}

/// On the grid of 1/512 of a pixel that the canvas places a snapped list's rectangles on (their
/// corners on 1/256, their centres halfway), and near the screen: there the rasterizer's sums are
/// exact in a float, so an op moved by whole pixels draws exactly the same pixels moved. A window
/// scaled by an odd factor puts ops off the grid, and they are drawn again instead.
bool OnGrid(const DrawOp& op) {
    for (float v : {op.centre.x, op.centre.y, op.size.x, op.size.y}) {
        const double scaled = static_cast<double>(v) * 512;
        if (scaled != std::floor(scaled) || std::abs(v) > 8192) return false;
    }
    return true;
}

/// The whole shift from `a` to `b`, when both axes differ by whole pixels exactly (a float's
/// difference is exact in a double) and both lie on the grid.
bool WholeShift(const DrawOp& a, const DrawOp& b, long long& dx, long long& dy) {
    if (!OnGrid(a) || !OnGrid(b)) return false;
    const double x = static_cast<double>(b.centre.x) - a.centre.x,
                 y = static_cast<double>(b.centre.y) - a.centre.y;
    if (x != std::floor(x) || y != std::floor(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        return false;
    dx = static_cast<long long>(x);
    dy = static_cast<long long>(y);
    return true;
}

PixelRect Shifted(PixelRect r, int dx, int dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }

/// `r` less `hole`: up to four rectangles.
void Subtract(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>& out) {
    const PixelRect in = r.Intersect(hole);
    if (in.empty()) {
        if (!r.empty()) out.push_back(r);
        return;
    }
    out.push_back({r.x, r.y, r.w, in.y - r.y});                        // above
    out.push_back({r.x, in.bottom(), r.w, r.bottom() - in.bottom()});  // below
    out.push_back({r.x, in.y, in.x - r.x, in.h});                      // left
    out.push_back({in.right(), in.y, r.right() - in.right(), in.h});   // right
    std::erase_if(out, [](const PixelRect& p) { return p.empty(); });
}

}  // namespace

std::optional<ScrollDiff> DiffScrolledDrawLists(const DrawnFrame& last, DrawList& next,
                                                PixelRect screen,
                                                const std::function<void(DrawOp&)>& layOut) {
    const std::vector<DrawOp>& a = last.list.ops;
    std::vector<DrawOp>& b = next.ops;
    // The shift most ops agree on: each op of the new frame votes for its shift from every old
    // op that looks the same (a few per op in a list of cards).
    std::unordered_map<size_t, std::vector<size_t>> looks;
    for (size_t i = 0; i < a.size(); ++i) looks[LooksHash(a[i])].push_back(i);
    std::map<std::pair<long long, long long>, size_t> votes;
    for (const DrawOp& op : b) {
        auto found = looks.find(LooksHash(op));
        if (found == looks.end() || found->second.size() > 64) continue;  // too common to tell
        for (size_t i : found->second) {
            long long dx = 0, dy = 0;
            if (WholeShift(a[i], op, dx, dy) && (dx != 0 || dy != 0)) ++votes[{dx, dy}];
        }
    }
    if (votes.empty()) return std::nullopt;
    auto best = votes.begin();
    for (auto v = votes.begin(); v != votes.end(); ++v)
        if (v->second > best->second) best = v;
    ScrollDiff diff;
    diff.dx = static_cast<int>(best->first.first);
    diff.dy = static_cast<int>(best->first.second);
    const Vec2 shift{static_cast<float>(diff.dx), static_cast<float>(diff.dy)};

    // In order: each new op is matched to the next old op that draws as it does, moved by the
    // shift (`shifted`) or where it was (the ops that stand still).
    std::vector<bool> aMoved(a.size(), false), bMoved(b.size(), false);
    std::vector<bool> aKept(a.size(), false), bKept(b.size(), false);
    auto match = [&](Vec2 by, std::vector<bool>& aTaken, std::vector<bool>& bTaken) {
        constexpr size_t kLookAhead = 256;
        size_t from = 0, count = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            if (bMoved[j]) continue;
            for (size_t i = from; i < a.size() && i < from + kLookAhead; ++i) {
                if (aMoved[i]) continue;
                DrawOp moved = a[i];
                moved.centre = moved.centre + by;
                if (!SameDrawing(moved, last.textureVersions[i], b[j])) continue;
                // One that stands still draws the same pixels wherever it is; one that moved
                // must have moved exactly, on the grid.
                long long dx = 0, dy = 0;
                const bool still = by.x == 0 && by.y == 0;
                if (!still &&
                    (!WholeShift(a[i], b[j], dx, dy) || dx != static_cast<long long>(by.x) ||
                     dy != static_cast<long long>(by.y)))
                    continue;
                b[j].textMask = a[i].textMask;
                aTaken[i] = bTaken[j] = true;
                ++count;
                from = i + 1;
                break;
            }
        }
        return count;
    };
    diff.moved = match(shift, aMoved, bMoved);
    if (diff.moved == 0) return std::nullopt;
    match({0, 0}, aKept, bKept);

    // The old pixels of the moved ops, where they land; both ends inside the screen.
    PixelRect movedOld, movedNew;
    for (size_t i = 0; i < a.size(); ++i)
        if (aMoved[i]) movedOld = movedOld.Union(OpBounds(a[i]));
    for (size_t j = 0; j < b.size(); ++j)
        if (bMoved[j]) movedNew = movedNew.Union(OpBounds(b[j]));
    const PixelRect source = movedOld.Intersect(screen);
    diff.copy = Shifted(source, diff.dx, diff.dy).Intersect(screen);
    // What the moved ops covered or cover outside the copy: the strip the list uncovered.
    Subtract(movedOld.Union(movedNew).Intersect(screen), diff.copy, diff.damage);
    // Inside the copy, wherever another op is now or was carried to by the copy; outside it,
    // wherever an op came or went.
    for (size_t i = 0; i < a.size(); ++i) {
        if (aMoved[i]) continue;
        const PixelRect r = OpBounds(a[i]);
        diff.damage.push_back(Shifted(r, diff.dx, diff.dy).Intersect(diff.copy));
        diff.damage.push_back(aKept[i] ? r.Intersect(diff.copy) : r.Intersect(screen));
    }
    for (size_t j = 0; j < b.size(); ++j) {
        if (bMoved[j]) continue;
        if (b[j].kind == DrawOp::Kind::Text && !b[j].textMask) layOut(b[j]);
        const PixelRect r = OpBounds(b[j]);
        diff.damage.push_back(bKept[j] ? r.Intersect(diff.copy) : r.Intersect(screen));
    }
    std::erase_if(diff.damage, [](const PixelRect& r) { return r.empty(); });
    return diff;
}

}  // namespace engine
