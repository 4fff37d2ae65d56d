// ImmediateGui.cpp: the passes of a frame, the current event and the recorded drawing.
#include "engine/ui/ImmediateGui.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/HandlerGuard.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Pass {
    GuiEvent* event = nullptr;
    ImmediateGui* gui = nullptr;
    bool changed = false;
};

// Each engine runs its own passes: the event of one is never the event of another.
Pass& Current() { return EngineContext::Current().Own<Pass>(); }

}  // namespace

GuiEvent* Gui::current() { return Current().event; }
bool Gui::changed() { return Current().changed; }
void Gui::MarkChanged() { Current().changed = true; }

void Gui::DrawRect(Rect rect, Color color, SpriteShape shape) {
    Pass& pass = Current();
    if (!pass.gui || !pass.event || pass.event->type != GuiEventType::Repaint) return;
    pass.gui->recording_.push_back({rect, color, shape, {}, 0, false});
}

void Gui::Label(Rect rect, const std::string& text, int fontSize, Color color, bool bold) {
    Pass& pass = Current();
    if (!pass.gui || !pass.event || pass.event->type != GuiEventType::Repaint || text.empty())
        return;
    pass.gui->recording_.push_back({rect, color, SpriteShape::Square, text, fontSize, bold});
}

void ImmediateGui::Dispatch(GuiEvent& event) {
    if (!onGui) return;
    const CurrentContextScope scope(engine().sharedContext());  // the pass is game code
    Pass& pass = Current();
    const Pass outer = pass;  // a pass inside a pass gets its own state
    pass = {&event, this, false};
    const bool repaint = event.type == GuiEventType::Repaint;
    if (repaint) recording_.clear();
    try {
        onGui();
    } catch (...) {
        pass = outer;
        throw;
    }
    pass = outer;
    if (repaint) drawn_.swap(recording_);
}

Vec2 ImmediateGui::ScreenToGui(Vec2 screen) const {
    auto rt = GetComponent<RectTransform>();
    const Rect r = rt->ScreenRect();
    const float scale = rt->ScreenScale();
    return {(screen.x - r.x) / scale, (r.y + r.h - screen.y) / scale};
}

void ImmediateGui::AppendDraws(std::vector<DrawOp>& ops, float alpha) const {
    auto rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->ScreenRect();
    const float scale = rt->ScreenScale();
    const float top = static_cast<float>(Screen::height()) - (r.y + r.h);  // pixels from the top
    for (const Recorded& d : drawn_) {
        DrawOp op;
        op.color = {d.color.r * color.r, d.color.g * color.g, d.color.b * color.b,
                    d.color.a * color.a * alpha};
        if (op.color.a <= 0) continue;
        op.size = {d.rect.w * scale, d.rect.h * scale};
        op.centre = {r.x + (d.rect.x + d.rect.w / 2) * scale,
                     top + (d.rect.y + d.rect.h / 2) * scale};
        op.shape = d.shape;
        if (!d.text.empty()) {
            op.kind = DrawOp::Kind::Text;
            op.text = d.text;
            op.fontPixels = static_cast<int>(std::lround(d.fontSize * scale));
            op.bold = d.bold;
            op.wrap = false;
            op.alignX = 0.5f;
            op.alignY = 0.5f;
        }
        ops.push_back(std::move(op));
    }
}

void ImmediateGui::OnFrame() {
    Input& input = engine().input();
    if (input.GetPointerDown()) {
        // Where the pointer went down, even if it moved on within the frame.
        const Vec2 at =
            input.touchCount() > 0 ? input.GetTouch(0).position : input.pointerPosition();
        auto rt = GetComponent<RectTransform>();
        // Only a press on this interface itself, not on a widget drawn over it.
        if (rt && rt->ScreenRect().Contains(at) &&
            EventSystem::RaycastTop(engine(), at).Get() == this) {
            GuiEvent press{GuiEventType::MouseDown, ScreenToGui(at)};
            Dispatch(press);
        }
    }
    GuiEvent repaint{GuiEventType::Repaint, ScreenToGui(input.pointerPosition())};
    Dispatch(repaint);
}

}  // namespace engine
