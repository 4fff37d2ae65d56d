// KeyboardFocus.cpp: the order of the reachable buttons, stepping through it, the ring.
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineValue.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

/// The engine's focus: looked up by the frame's drawing, which must not walk the scene for it.
struct FocusSlot {
    Ref<KeyboardFocus> focus;
};

/// Where a shown focus was when its scene went: the next load of that scene takes it back.
struct LeftFocus {
    std::string scene;
    std::string path;
};
struct LeftFocusTag {};
EngineValue<LeftFocus, LeftFocusTag> leftFocus;

/// The scroll view whose content holds `object`, if any.
Ref<ScrollRect> ScrollViewAround(const SceneObject& object) {
    for (const SceneObject* o = object.parent().Get(); o; o = o->parent().Get())
        if (auto scroll = o->GetComponent<ScrollRect>(); scroll && scroll->content) {
            for (const SceneObject* c = &object; c; c = c->parent().Get())
                if (c == &scroll->content->sceneObject()) return scroll;
        }
    return {};
}

bool Under(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parent().Get())
        if (o == &ancestor) return true;
    return false;
}

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

Rect ScreenBounds() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

/// A press could reach the button now. `inSight`: and it is on the screen, not only inside a
/// scroll view that could bring it there.
bool Reachable(const Engine& engine, Button& button, bool inSight) {
    if (!button.interactable || !button.isActiveAndEnabled()) return false;
    auto rect = RectTransform::Of(button.sceneObject());
    if (!rect) return false;
    const Vec2 centre = Centre(rect->ScreenRect());
    const Rect screen = ScreenBounds();
    if (screen.Contains(centre) &&
        EventSystem::PressTargetAt(engine, centre).Get() == static_cast<Component*>(&button))
        return true;
    if (inSight) return false;
    // Out of sight in a scroll view: reachable once scrolled, if nothing lies over the view.
    auto scroll = ScrollViewAround(button.sceneObject());
    if (!scroll) return false;
    auto view = RectTransform::Of(scroll->sceneObject());
    if (!view) return false;
    const Rect v = view->ScreenRect();
    const Vec2 probe{std::clamp(centre.x, v.x + 1, v.x + v.w - 1),
                     std::clamp(centre.y, v.y + 1, v.y + v.h - 1)};
    if (!screen.Contains(probe)) return false;
    auto top = EventSystem::RaycastTop(engine, probe);
    return top && Under(top->sceneObject(), scroll->sceneObject());
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* o = object.parent().Get(); o; o = o->parent().Get())
        path = o->name + "/" + path;
    return path;
}

}  // namespace

Ref<KeyboardFocus> KeyboardFocus::Find(const Engine& engine) {
    return engine.sharedContext()->Own<FocusSlot>().focus;
}

std::vector<Ref<Button>> KeyboardFocus::Order(const Engine& engine) {
    std::vector<Ref<Button>> order;
    ForEachCanvasObject(engine, [&](SceneObject& object) {
        if (auto button = object.GetComponent<Button>();
            button && Reachable(engine, *button, false))
            order.push_back(button);
    });
    return order;
}

Ref<Button> KeyboardFocus::focused() const { return focused_; }

void KeyboardFocus::OnEnable() {
    engine().context().Own<FocusSlot>().focus = self<KeyboardFocus>();
}

void KeyboardFocus::OnDisable() {
    FocusSlot& slot = engine().context().Own<FocusSlot>();
    if (slot.focus.Get() == this) slot.focus = {};
    // A scene that goes with its focus shown leaves the place for its next load (its objects
    // may be gone already: the path was kept as the focus moved).
    const Scene* scene = sceneObject().scene();
    if (shown_ && !focusedPath_.empty() && scene)
        leftFocus = LeftFocus{scene->name(), focusedPath_};
}

void KeyboardFocus::OnStart() {
    const LeftFocus left = leftFocus;
    leftFocus = LeftFocus{};
    const Scene* scene = sceneObject().scene();
    if (left.path.empty() || !scene || scene->name() != left.scene) return;
    for (auto& button : Order(engine()))
        if (PathOf(button->sceneObject()) == left.path) return Focus(button);
}

void KeyboardFocus::Focus(const Ref<Button>& button) {
    focused_ = button;
    shown_ = static_cast<bool>(button);
    focusedPath_.clear();
    if (!button) return;
    focusedPath_ = PathOf(button->sceneObject());
    if (auto scroll = ScrollViewAround(button->sceneObject()))
        if (auto rect = RectTransform::Of(button->sceneObject())) scroll->Reveal(*rect, 20);
    if (auto rect = RectTransform::Of(button->sceneObject())) lastRect_ = rect->ScreenRect();
}

void KeyboardFocus::Step(int by) {
    const std::vector<Ref<Button>> order = Order(engine());
    if (order.empty()) return Focus({});
    const int count = static_cast<int>(order.size());
    const auto at = std::find(order.begin(), order.end(), focused_);
    if (!shown() || at == order.end()) {
        // From nothing: the first (or last) button in sight, else the first (or last) of all.
        std::vector<Ref<Button>> inSight;
        for (auto& button : order)
            if (Reachable(engine(), *button, true)) inSight.push_back(button);
        const auto& from = inSight.empty() ? order : inSight;
        return Focus(by > 0 ? from.front() : from.back());
    }
    const int index = static_cast<int>(at - order.begin());
    Focus(order[((index + by) % count + count) % count]);
}

void KeyboardFocus::Replace() {
    const std::vector<Ref<Button>> order = Order(engine());
    const Vec2 was = Centre(lastRect_);
    for (auto& button : order)
        if (auto rect = RectTransform::Of(button->sceneObject());
            rect && rect->ScreenRect().Contains(was))
            return Focus(button);
    Focus(order.empty() ? Ref<Button>{} : order.front());
}

void KeyboardFocus::OnFrame() {
    Input& input = engine().input();
    if (input.GetPointerDown()) Hide();
    if (shown_ && (!focused_ || !Reachable(engine(), *focused_, false))) Replace();
    if (input.GetKeyDown(Key::Tab)) {
        const int presses = input.KeyPresses(Key::Tab);
        const int way = input.GetKeyDownWith(Key::Tab, Key::Shift) ? -1 : 1;
        input.UseKeyDown(Key::Tab);
        for (int i = 0; i < presses; ++i) Step(way);
    }
    if (shown() && input.GetKeyDown(Key::Return)) {
        input.UseKeyDown(Key::Return);
        focused_->Click();
    }
    if (shown())
        if (auto rect = RectTransform::Of(focused_->sceneObject())) lastRect_ = rect->ScreenRect();
}

void KeyboardFocus::AppendRing(std::vector<DrawOp>& ops) const {
    if (!shown()) return;
    auto rect = RectTransform::Of(focused_->sceneObject());
    if (!rect) return;
    const Rect r = rect->ScreenRect();
    SpriteShape shape = SpriteShape::RoundedSquare;
    if (auto image = focused_->GetComponent<Image>()) shape = image->shape;
    const float screenHeight = static_cast<float>(Screen::height());
    auto ring = [&](float grow, float band, Color color) {
        DrawOp op;
        op.shape = shape;
        op.color = color;
        op.centre = {r.x + r.w / 2, screenHeight - (r.y + r.h / 2)};
        op.size = {r.w + 2 * grow, r.h + 2 * grow};
        op.outline = band;
        ops.push_back(std::move(op));
    };
    const float edge = 2;
    ring(ringGap + ringWidth + edge, ringWidth + 2 * edge, ringEdge);
    ring(ringGap + ringWidth, ringWidth, ringColor);
}

}  // namespace engine
