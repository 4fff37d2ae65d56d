// Button.h: a clickable widget with listeners and pressed and disabled looks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

using ButtonClickedEvent = UiEvent<>;

/// A click is a press and a release over the same button. While held, its graphic (the
/// Image on its own object unless set) darkens; while not interactable it fades and ignores
/// pointers.
class Button : public Component, public PointerTarget {
public:
    ButtonClickedEvent onClick{"Button.onClick"};
    bool interactable = true;
    Ref<Graphic> targetGraphic;                 ///< the graphic whose look changes
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};  ///< multiplied in while held
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    /// What the button is called to a player who cannot see it (a screen reader says it);
    /// when empty, the text of the first label on the button or under it.
    std::string label;

    bool isPressed() const { return pressed_; }
    /// A click from the keyboard or a screen reader: the listeners run, as for a pointer's
    /// click, when the button is interactable and active.
    void Click();
    /// `label`, else the first label's text, else the object's name.
    std::string AccessibleName() const;
    /// Sets `interactable` and shows it at once, not from the button's next frame: a button made
    /// and locked in one frame is drawn faded in that frame.
    void SetInteractable(bool value);

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowState();
    Ref<Graphic> Target() const;
    bool pressed_ = false;
};

}  // namespace engine
