// KeyboardFocus.cpp: the order of the reachable buttons, stepping through it, the ring.
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <optional>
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

/// `object` is `ancestor` or lies somewhere below it.
bool Under(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parent().Get())
        if (o == &ancestor) return true;
    return false;
}

/// The scroll view whose content holds `object`, if any.
Ref<ScrollRect> ScrollViewAround(const SceneObject& object) {
    for (const SceneObject* o = object.parent().Get(); o; o = o->parent().Get())
        if (auto scroll = o->GetComponent<ScrollRect>();
            scroll && scroll->content && Under(object, scroll->content->sceneObject()))
            return scroll;
    return {};
}

Rect ScreenBounds() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

/// Where a press would land on the button: its centre on the screen, when it can take a press.
std::optional<Vec2> PressPoint(const Button& button) {
    if (!button.interactable || !button.isActiveAndEnabled()) return std::nullopt;
    auto rect = RectTransform::Of(button.sceneObject());
    if (!rect) return std::nullopt;
    return rect->ScreenCentre();
}

/// A press on the screen reaches the button now: it is on top at its centre.
bool InSight(const Engine& engine, const Button& button) {
    const std::optional<Vec2> centre = PressPoint(button);
    return centre && ScreenBounds().Contains(*centre) &&
           EventSystem::PressTargetAt(engine, *centre).Get() == &button;
}

/// The button lies in a scroll view that nothing covers: a press reaches it once the view
/// scrolls it into sight.
bool InUncoveredScrollView(const Engine& engine, const Button& button) {
    const std::optional<Vec2> centre = PressPoint(button);
    if (!centre) return false;
    auto scroll = ScrollViewAround(button.sceneObject());
    if (!scroll) return false;
    auto view = RectTransform::Of(scroll->sceneObject());
    if (!view) return false;
    const Rect v = view->ScreenRect();
    const Vec2 probe{std::clamp(centre->x, v.x + 1, v.x + v.w - 1),
                     std::clamp(centre->y, v.y + 1, v.y + v.h - 1)};
    if (!ScreenBounds().Contains(probe)) return false;
    auto top = EventSystem::RaycastTop(engine, probe);
    return top && Under(top->sceneObject(), scroll->sceneObject());
}

/// A press could reach the button now, or once its scroll view brings it into sight.
bool Reachable(const Engine& engine, const Button& button) {
    return InSight(engine, button) || InUncoveredScrollView(engine, button);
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
        if (auto button = object.GetComponent<Button>(); button && Reachable(engine, *button))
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
    if (auto rect = RectTransform::Of(button->sceneObject())) {
        if (auto scroll = ScrollViewAround(button->sceneObject())) scroll->Reveal(*rect, 20);
        lastRect_ = rect->ScreenRect();
    }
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
            if (InSight(engine(), *button)) inSight.push_back(button);
        const auto& from = inSight.empty() ? order : inSight;
        return Focus(by > 0 ? from.front() : from.back());
    }
    const int index = static_cast<int>(at - order.begin());
    Focus(order[((index + by) % count + count) % count]);
}

void KeyboardFocus::Replace() {
    const std::vector<Ref<Button>> order = Order(engine());
    const Vec2 was = lastRect_.centre();
    for (auto& button : order)
        if (auto rect = RectTransform::Of(button->sceneObject());
            rect && rect->ScreenRect().Contains(was))
            return Focus(button);
    Focus(order.empty() ? Ref<Button>{} : order.front());
}

void KeyboardFocus::OnFrame() {
    Input& input = engine().input();
    if (input.GetPointerDown()) Hide();
    if (shown_ && (!focused_ || !Reachable(engine(), *focused_))) Replace();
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
