// EventSystem.h: turns the frame's pointer input into presses, clicks and drags on widgets.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

/// One per scene. Each frame it reads the engine's input: a pointer going down picks the
/// top-most graphic that catches pointers, and its nearest press and drag targets; moving
/// more than `dragThreshold` points starts a drag (which cancels the click); release ends it.
/// A touch the system takes away (canceled) releases its widget with no click.
/// It only reads input: a game that reads touches itself asks `WidgetAt` where a touch began,
/// and leaves the touches that belong to a widget alone.
class EventSystem : public Component {
public:
    float dragThreshold = 10;  ///< screen points

    /// The top-most graphic catching pointers at a screen point.
    static Ref<Graphic> RaycastTop(const Engine& engine, Vec2 screen);
    /// True when a press at this screen point goes to a widget (a button, a slider, a scroll
    /// view): a touch that begins there is the widget's for its whole life.
    static bool WidgetAt(const Engine& engine, Vec2 screen);
    /// What a press at this screen point would press (a button, a slider), if anything.
    static Ref<Component> PressTargetAt(const Engine& engine, Vec2 screen);
    /// True while a press or drag that started on a widget is held.
    bool isPointerOverWidget() const { return pressed_.has_value(); }

    void OnFrame() override;
    void OnDisable() override;

private:
    struct Targets {
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
    };
    struct Press : Targets {
        PointerEvent event;
        bool dragging = false;
    };
    /// The press and drag targets of a press at a screen point (either may be absent).
    static Targets TargetsAt(const Engine& engine, Vec2 screen);
    void Begin(Vec2 position);
    void Move(Vec2 position);
    /// The press ends; one the system `canceled` clicks nothing.
    void End(Vec2 position, bool canceled);
    std::optional<Press> pressed_;
};

}  // namespace engine
