// Button.cpp: pressing, clicking and the looks of a button.
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

// Shows a button's state by writing a tint into its graphic, and runs its listeners when it is
// clicked. Pointer events change pressed_, and ShowState derives the tint from it and
// `interactable`, the disabled look winning over the pressed one. OnFrame repeats this, so direct
// changes to the public fields show too.
Ref<Graphic> Button::Target() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Button::ShowState() {
    auto graphic = Target();
    if (!graphic) return;
    if (!interactable)
        graphic->stateTint = disabledTint;
    else if (pressed_)
        graphic->stateTint = pressedTint;
    else
        graphic->stateTint = {1, 1, 1, 1};
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Dropping the press keeps the button from looking held when it is made interactable again.
    if (!value) pressed_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

namespace {
// Searches depth first, an object before its children; an inactive child is skipped with all that
// is under it.
const Text* FirstLabel(const SceneObject& object) {
    if (auto text = object.GetComponent<Text>(); text && !text->text.empty()) return text.Get();
    for (auto& child : object.children())
        if (child->activeSelf())
            if (const Text* found = FirstLabel(*child)) return found;
    return nullptr;
}
}  // namespace

std::string Button::AccessibleName() const {
    if (!label.empty()) return label;
    if (const Text* text = FirstLabel(sceneObject())) return text->text;
    return sceneObject().name;
}

void Button::OnStart() { ShowState(); }
void Button::OnFrame() { ShowState(); }

void Button::OnDisable() {
    pressed_ = false;
    // White multiplies to no change, so the graphic does not keep a pressed or disabled look.
    if (auto graphic = Target()) graphic->stateTint = {1, 1, 1, 1};
}

}  // namespace engine
