// EventSystem.cpp: hit tests and the press, click and drag sequence of one pointer.
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/HandlerGuard.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// The nearest enabled component on `object` or above it that wants this kind of event.
Ref<Component> NearestTarget(const SceneObject& object, bool (PointerTarget::*wants)() const) {
    // Searches from the object itself upwards, so the closest match wins, and on one object the
    // first in component order. A component that is disabled or does not want the event is passed
    // over, and the search goes on to its parents.
    for (const SceneObject* o = &object; o; o = o->parent().Get())
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get());
                t && (t->*wants)() && c->isActiveAndEnabled())
                return Ref<Component>(c);
    return {};
}

// Resolves the reference at the moment of delivery and does nothing when it is empty, so callers
// need not test the target first. The cast needs no check: targets come from NearestTarget, which
// returns only components that are a PointerTarget.
template <class F>
void Deliver(const Ref<Component>& target, const char* what, F&& call) {
    Component* c = target.Get();
    if (!c) return;
    auto* t = dynamic_cast<PointerTarget*>(c);
    GuardedCall(c->DescribeForLog(), what, [&] { call(*t); });
}

}  // namespace

// The walk goes back to front, so each hit replaces the one before and the last one left is the
// top-most. It cannot stop at the first hit.
Ref<Graphic> EventSystem::RaycastTop(const Engine& engine, Vec2 screen) {
    Ref<Graphic> top;
    ForEachCanvasGraphic(engine, [&](Graphic& g, float alpha) {
        if (!g.raycastTarget || alpha <= 0) return;  // a faded-out group lets pointers through
        auto rt = g.GetComponent<RectTransform>();
        if (rt && rt->ScreenRect().Contains(screen)) top = g.self<Graphic>();
    });
    return top;
}

// Both targets start from the same hit graphic but are searched for separately: on a button inside
// a scroll view, the press can go to the button and the drag to the view.
EventSystem::Targets EventSystem::TargetsAt(const Engine& engine, Vec2 screen) {
    auto hit = RaycastTop(engine, screen);
    if (!hit) return {};
    return {NearestTarget(hit->sceneObject(), &PointerTarget::HandlesPress),
            NearestTarget(hit->sceneObject(), &PointerTarget::HandlesDrag)};
}

Ref<Component> EventSystem::PressTargetAt(const Engine& engine, Vec2 screen) {
    auto hit = RaycastTop(engine, screen);
    return hit ? NearestTarget(hit->sceneObject(), &PointerTarget::HandlesPress) : Ref<Component>{};
}

bool EventSystem::WidgetAt(const Engine& engine, Vec2 screen) {
    const Targets targets = TargetsAt(engine, screen);
    return targets.pressTarget || targets.dragTarget;
}

void EventSystem::OnFrame() {
    Input& input = engine().input();
    const Vec2 at = input.pointerPosition();
    // A canceled touch ends where it last was, before a touch that took over from it in the
    // same frame (another finger) begins.
    if (pressed_ && input.GetPointerCanceled()) End(pressed_->event.position, true);
    // These are separate tests, not alternatives, so a tap that goes down and up within one frame
    // still gets both its Begin and its End. Begin leaves `pressed_` empty when it hits no widget,
    // hence the repeated check.
    if (input.GetPointerDown()) Begin(at);
    if (pressed_ && input.GetPointer()) Move(at);
    if (pressed_ && input.GetPointerUp()) End(at, false);
}

void EventSystem::OnDisable() { pressed_.reset(); }

void EventSystem::Begin(Vec2 position) {
    pressed_.reset();
    Press press;
    // Fills only the Targets part of the press. The targets stay fixed until release, wherever the
    // pointer moves.
    static_cast<Targets&>(press) = TargetsAt(engine(), position);
    if (!press.pressTarget && !press.dragTarget) return;
    press.event = {position, position, {0, 0}};
    pressed_ = press;
    Deliver(press.pressTarget, "OnPointerDown",
            [&](PointerTarget& t) { t.OnPointerDown(pressed_->event); });
}

void EventSystem::Move(Vec2 position) {
    Press& press = *pressed_;
    // The delta needs the old position, so it is taken before the position is overwritten.
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (!press.dragging) {
        const Vec2 travel = position - press.event.pressPosition;
        // Travel is measured from the press point, not from the last frame, so slow movement adds
        // up. With a threshold of 10, a travel of (6, 8) has length 10 and starts the drag.
        if (!press.dragTarget || std::hypot(travel.x, travel.y) < dragThreshold) return;
        press.dragging = true;
        Deliver(press.dragTarget, "OnBeginDrag",
                [&](PointerTarget& t) { t.OnBeginDrag(press.event); });
        // The whole way from the press counts as the first drag step.
        press.event.delta = travel;
    }
    // A drag whose pointer stands still in a frame gets no OnDrag.
    if (press.event.delta.x != 0 || press.event.delta.y != 0)
        Deliver(press.dragTarget, "OnDrag", [&](PointerTarget& t) { t.OnDrag(press.event); });
}

void EventSystem::End(Vec2 position, bool canceled) {
    // Works on a copy with `pressed_` already cleared, so the handlers below see no held press,
    // and one that disables this system does not take the event away from under them.
    Press press = *pressed_;
    pressed_.reset();
    press.event.delta = position - press.event.position;
    press.event.position = position;
    Deliver(press.pressTarget, "OnPointerUp",
            [&](PointerTarget& t) { t.OnPointerUp(press.event); });
    if (press.dragging) {
        Deliver(press.dragTarget, "OnEndDrag", [&](PointerTarget& t) { t.OnEndDrag(press.event); });
        return;
    }
    if (!press.pressTarget || canceled) return;
    // A click needs the release to hit the same press target, not the same graphic: going down on
    // a button's label and up on its background still clicks.
    auto hit = RaycastTop(engine(), position);
    if (hit && NearestTarget(hit->sceneObject(), &PointerTarget::HandlesPress) == press.pressTarget)
        Deliver(press.pressTarget, "OnPointerClick",
                [&](PointerTarget& t) { t.OnPointerClick(press.event); });
}

}  // namespace engine
