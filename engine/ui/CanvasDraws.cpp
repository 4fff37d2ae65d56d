// CanvasDraws.cpp: turning each kind of graphic into a draw op in its screen rectangle.
#include "engine/ui/CanvasDraws.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// `c` as the graphic shows it: under its button's state tint and its group's alpha.
Color Tinted(const Color& c, const Graphic& g, float alpha) {
    const Color& t = g.stateTint;
    // Alphas multiply as well: 0.8 under a tint of 0.5 in a group at 0.5 gives 0.2.
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * alpha};
}

}  // namespace

// Ops are appended in the order of the walk, so a later graphic covers an earlier one. A graphic
// that shows nothing, such as one without a RectTransform or a text that is empty, adds no op.
void AppendCanvasDraws(const Engine& engine, std::vector<DrawOp>& ops) {
    const float screenHeight = static_cast<float>(Screen::height());
    const RectTransform::SameLayout frozen;  // drawing moves nothing
    ForEachCanvasGraphic(engine, [&](Graphic& g, float alpha) {
        if (auto* gui = ComponentAs<ImmediateGui>(&g)) {
            gui->AppendDraws(ops, alpha);  // its own shapes, not its rectangle
            return;
        }
        auto rt = g.GetComponent<RectTransform>();
        if (!rt) return;
        DrawOp op;
        op.color = Tinted(g.color, g, alpha);
        if (op.color.a <= 0) return;
        const Rect r = rt->ScreenRect();
        // The rectangle's y runs the opposite way to the op's, so the centre is flipped: on a
        // screen 600 high, y 100 and height 50 give 600 - 125 = 475.
        op.centre = {r.x + r.w / 2, screenHeight - (r.y + r.h / 2)};
        op.size = {r.w, r.h};
        const auto* image = ComponentAs<const Image>(&g);
        if (image) {
            op.shape = image->shape;
            op.fill = image->fillAmount;
            // Without a sprite the op keeps its default kind and is drawn from its shape and fill.
            if (image->sprite) {
                op.kind = DrawOp::Kind::Picture;
                op.texture = image->sprite;
            }
        } else if (auto* raw = ComponentAs<RawImage>(&g)) {
            if (!raw->texture) return;
            op.kind = DrawOp::Kind::Picture;
            op.texture = raw->texture;
        } else if (auto* text = ComponentAs<Text>(&g)) {
            if (text->text.empty()) return;
            op.kind = DrawOp::Kind::Text;
            op.text = text->text;
            // Scaling comes before rounding: size 15 at scale 1.5 is 22.5, which becomes 23
            // pixels.
            op.fontPixels = static_cast<int>(std::lround(text->fontSize * rt->ScreenScale()));
            op.bold = text->bold;
            op.wrap = text->wrap;
            op.alignX = HorizontalFraction(text->alignment);
            // Flipped like the centre above, so a fraction of 0 becomes 1.
            op.alignY = 1 - VerticalFraction(text->alignment);
        } else {
            return;  // a graphic kind this renderer does not know
        }
        const bool edged =
            image && !image->sprite && image->edgeWidth > 0 && image->edgeColor.a * alpha > 0;
        ops.push_back(std::move(op));
        if (edged) {
            // `op` has been moved from, so the edge is copied from the stored op, taking over its
            // rectangle, shape and fill. It is pushed second to lie over the fill.
            DrawOp edge = ops.back();
            edge.color = Tinted(image->edgeColor, g, alpha);
            edge.outline = image->edgeWidth;
            ops.push_back(std::move(edge));
        }
    });
    // The ring comes after the whole walk, so no graphic covers it.
    if (auto focus = KeyboardFocus::Find(engine)) focus->AppendRing(ops);
}

}  // namespace engine
