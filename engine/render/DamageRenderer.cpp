// DamageRenderer.cpp: a whole drawing when the target is new, else the damaged rectangles.
#include "engine/render/DamageRenderer.h"

#include "engine/render/Rasterizer.h"
#include "engine/render/TextCache.h"

namespace engine {

std::vector<PixelRect> DamageRenderer::Draw(DrawList list, PixelView target, PixelRect screen,
                                            TextCache& texts, Color bars) {
    screen = screen.Intersect(target.bounds());
    const bool sameTarget = valid_ && target.pixels == lastTarget_.pixels &&
                            target.width == lastTarget_.width &&
                            target.height == lastTarget_.height &&
                            target.stride == lastTarget_.stride && screen == lastScreen_;
    if (!sameTarget || !(list.background == last_.list.background))
        return DrawWhole(list, target, screen, texts, bars);

    Rasterizer raster(target, texts, screen);
    std::vector<PixelRect> damage =
        DiffDrawLists(last_, list, [&](DrawOp& op) { raster.PrepareText(op); });
    for (PixelRect& r : damage) r = r.Intersect(screen);
    damage = MergeRects(std::move(damage), kMostRects);
    long long area = 0;
    for (const PixelRect& r : damage) area += r.area();
    if (area > kWholeShare * static_cast<double>(screen.area()))
        return DrawWhole(list, target, screen, texts, bars);
    for (const PixelRect& r : damage) Rasterizer(target, texts, r).Draw(list);
    last_ = DrawnFrame::Of(std::move(list));
    return damage;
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
