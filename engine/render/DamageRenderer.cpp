// DamageRenderer.cpp: a whole drawing when the target is new, else the damaged rectangles, with
// the pixels of a scrolled list moved by a copy.
#include "engine/render/DamageRenderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Rasterizer.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

long long AreaOf(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    return area;
}

/// The pixels of `to` become those at `to` less (dx, dy), as they were before the copy.
void Copy(PixelView target, PixelRect to, int dx, int dy) {
    const size_t bytes = static_cast<size_t>(to.w) * sizeof(uint32_t);
    // Rows are taken in the order that reads each before it is written over.
    if (dy > 0)
        for (int y = to.bottom() - 1; y >= to.y; --y)
            std::memmove(target.Row(y) + to.x, target.Row(y - dy) + (to.x - dx), bytes);
    else
        for (int y = to.y; y < to.bottom(); ++y)
            std::memmove(target.Row(y) + to.x, target.Row(y - dy) + (to.x - dx), bytes);
}

/// Rows of the screen moved and drawn together: their pixels stay in the processor's cache
/// between the copy and the drawing of what it uncovered, which then costs no memory traffic.
constexpr int kBandRows = 32;

/// Draws `part` of a band from `ops` (those that reach the band), cut where an opaque shape
/// starts or stops covering the band's rows: in each piece what the topmost such shape hides
/// (the background, a card's face under its frame) is not drawn at all.
void DrawBandPart(PixelView target, TextCache& texts, PixelRect part, Color background,
                  const std::vector<const DrawOp*>& ops, const std::vector<int>& cuts) {
    int x = part.x;
    for (auto cut = std::upper_bound(cuts.begin(), cuts.end(), x);; ++cut) {
        const int end = cut == cuts.end() ? part.right() : std::min(*cut, part.right());
        Rasterizer(target, texts, {x, part.y, end - x, part.h}).Draw(background, ops);
        if (end == part.right()) return;
        x = end;
    }
}

/// The scrolled pixels moved by their copy and `redraw` drawn, a band of rows at a time, the
/// bands in the copy's own order: each band reads only rows that no band before it wrote.
void CopyAndRedraw(const DrawList& list, PixelView target, TextCache& texts,
                   const ScrollDiff& scroll, const std::vector<PixelRect>& redraw) {
    PixelRect drawn;
    for (const PixelRect& r : redraw) drawn = drawn.Union(r);
    const PixelRect rows = scroll.copy.Union(drawn);
    // The ops that can touch what is drawn, picked out once; then those of each band.
    std::vector<const DrawOp*> reaching, inBand;
    const Rasterizer whole(target, texts, drawn);
    for (const DrawOp& op : list.ops)
        if (whole.Reaches(op)) reaching.push_back(&op);
    std::vector<int> cuts;
    const int bands = (rows.h + kBandRows - 1) / kBandRows;
    for (int i = 0; i < bands; ++i) {
        const int band = scroll.dy > 0 ? bands - 1 - i : i;
        const PixelRect slice{rows.x, rows.y + band * kBandRows, rows.w, kBandRows};
        if (const PixelRect to = scroll.copy.Intersect(slice); !to.empty())
            Copy(target, to, scroll.dx, scroll.dy);
        const PixelRect toDraw = drawn.Intersect(slice);
        if (toDraw.empty()) continue;
        const Rasterizer bandRaster(target, texts, toDraw);
        inBand.clear();
        cuts.clear();
        for (const DrawOp* op : reaching) {
            if (!bandRaster.Reaches(*op)) continue;
            inBand.push_back(op);
            if (const auto columns = bandRaster.CoveredColumns(*op)) {
                cuts.push_back(columns->first);
                cuts.push_back(columns->second);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (const PixelRect& r : redraw)
            if (const PixelRect part = r.Intersect(slice); !part.empty())
                DrawBandPart(target, texts, part, list.background, inBand, cuts);
    }
}

/// How many ops at the start of `next` draw as the same ops of `last` did.
size_t UnchangedOps(const DrawnFrame& last, const DrawList& next) {
    const std::vector<DrawOp>& a = last.list.ops;
    size_t n = 0;
    while (n < a.size() && n < next.ops.size() &&
           SameDrawing(a[n], last.textureVersions[n], next.ops[n]))
        ++n;
    return n;
}

/// Ops [first, end) of `ops`, each laid out (a text) and drawn, in order.
void LayOutAndDraw(Rasterizer& raster, std::vector<DrawOp>& ops, size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
        raster.PrepareText(ops[i]);
        raster.Draw(ops[i]);
    }
}

}  // namespace

std::vector<PixelRect> DamageRenderer::Draw(DrawList list, PixelView target, PixelRect screen,
                                            TextCache& texts, Color bars) {
    screen = screen.Intersect(target.bounds());
    const bool sameTarget = valid_ && target.pixels == lastTarget_.pixels &&
                            target.width == lastTarget_.width &&
                            target.height == lastTarget_.height &&
                            target.stride == lastTarget_.stride && screen == lastScreen_;
    if (!sameTarget || !(list.background == last_.list.background)) {
        ForgetKept();
        return DrawWhole(list, target, screen, texts, bars);
    }
    // The kept picture holds while the ops it was drawn from stay the same.
    const size_t unchanged = UnchangedOps(last_, list);
    const size_t wholeBefore = std::exchange(wholeUnchanged_, 0);
    if (unchanged < keptOps_) ForgetKept();

    Rasterizer raster(target, texts, screen);
    const auto layOut = [&](DrawOp& op) { raster.PrepareText(op); };
    // First without laying out new texts: a frame that moved a list has many, which the copy
    // below does not need.
    bool textsToLayOut = false;
    if (DiffDrawLists(last_, list, [&](DrawOp&) { textsToLayOut = true; }).empty() &&
        !textsToLayOut) {
        last_ = DrawnFrame::Of(std::move(list));
        return {};
    }
    // A list that scrolled: its pixels are moved by a copy, and only what it uncovered (and
    // whatever else changed) is drawn, when that is less to draw than what the copy saves.
    if (std::optional<ScrollDiff> scroll = DiffScrolledDrawLists(last_, list, screen, layOut)) {
        std::vector<PixelRect> redraw = MergeRects(scroll->damage, kMostRects);
        if (!scroll->copy.empty() && AreaOf(redraw) < scroll->copy.area()) {
            CopyAndRedraw(list, target, texts, *scroll, redraw);
            ++scrolls_;
            redraw.push_back(scroll->copy);
            last_ = DrawnFrame::Of(std::move(list));
            return MergeRects(std::move(redraw), kMostRects);
        }
    }
    std::vector<PixelRect> damage = DiffDrawLists(last_, list, layOut);
    for (PixelRect& r : damage) r = r.Intersect(screen);
    damage = MergeRects(std::move(damage), kMostRects);
    if (AreaOf(damage) > kWholeShare * static_cast<double>(screen.area())) {
        // From the second such frame in a row, the picture of the ops below is kept.
        if (keptOps_ > 0 || (unchanged >= kFewestKeptOps && unchanged == wholeBefore))
            return DrawOverKept(list, unchanged, target, screen, texts);
        wholeUnchanged_ = unchanged;
        return DrawWhole(list, target, screen, texts, bars);
    }
    for (const PixelRect& r : damage) Rasterizer(target, texts, r).Draw(list);
    last_ = DrawnFrame::Of(std::move(list));
    return damage;
}

std::vector<PixelRect> DamageRenderer::DrawOverKept(DrawList& list, size_t unchanged,
                                                    PixelView target, PixelRect screen,
                                                    TextCache& texts) {
    const size_t width = static_cast<size_t>(target.width);
    if (keptOps_ == 0) {
        kept_.assign(width * static_cast<size_t>(target.height), 0);
        Rasterizer below(PixelView{kept_.data(), target.width, target.height, target.width}, texts,
                         screen);
        below.Clear(list.background);
        LayOutAndDraw(below, list.ops, 0, unchanged);
        keptOps_ = unchanged;
    }
    for (int y = screen.y; y < screen.bottom(); ++y)
        std::memcpy(target.Row(y) + screen.x,
                    kept_.data() + static_cast<size_t>(y) * width + screen.x,
                    static_cast<size_t>(screen.w) * sizeof(uint32_t));
    Rasterizer above(target, texts, screen);
    LayOutAndDraw(above, list.ops, keptOps_, list.ops.size());
    wholeUnchanged_ = unchanged;
    ++keptFrames_;
    last_ = DrawnFrame::Of(std::move(list));
    return {screen};
}

std::vector<PixelRect> DamageRenderer::DrawWhole(DrawList& list, PixelView target, PixelRect screen,
                                                 TextCache& texts, Color bars) {
    // The bars first, as four rectangles around the screen.
    const PixelRect all = target.bounds();
    for (PixelRect bar : {PixelRect{0, 0, all.w, screen.y},
                          PixelRect{0, screen.bottom(), all.w, all.h - screen.bottom()},
                          PixelRect{0, screen.y, screen.x, screen.h},
                          PixelRect{screen.right(), screen.y, all.w - screen.right(), screen.h}})
        if (!bar.empty()) Rasterizer(target, texts, bar).Clear(bars);
    Rasterizer raster(target, texts, screen);
    raster.PrepareTexts(list.ops);
    raster.Draw(list);
    last_ = DrawnFrame::Of(std::move(list));
    lastTarget_ = target;
    lastScreen_ = screen;
    valid_ = true;
    return {all};
}

}  // namespace engine
