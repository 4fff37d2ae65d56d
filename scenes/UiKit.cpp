// UiKit.cpp: the builders behind the scenes' user interface.
#include "scenes/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"

namespace slipway::ui {

using engine::Ref;
using engine::SceneObject;

namespace {
// Builds canvases and their widgets from option structs. A widget starts in MakeCentered, which
// gives a new child its rectangle, and then gains its image or label. MakeButton is composed of
// the other two: MakeImage makes its face and MakeText its caption. Widgets asked for as inactive
// are switched off only once their components are set, and the returned references let a caller go
// on adjusting them.
Ref<SceneObject> MakeCentered(SceneObject& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec2 position) {
    Ref<SceneObject> object = parent.CreateChild(name);
    object->AddComponent<engine::RectTransform>()->SetCentered(size, position);
    return object;
}
}  // namespace

Ref<SceneObject> MakeCanvas(engine::Engine& engine, const CanvasOptions& options) {
    Ref<SceneObject> canvas = engine.CreateObject(options.name);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = options.sortingOrder;
    auto scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = options.referenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    // A second canvas finds the event system that the first one brought and adds none. It gets an
    // object of its own, created through the engine and not as a child of this canvas.
    if (!engine.FindObjectOfType<engine::EventSystem>()) {
        Ref<SceneObject> events = engine.CreateObject("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::KeyboardFocus>();
    }
    return canvas;
}

Ref<SceneObject> MakeRect(SceneObject& parent, const RectOptions& options) {
    Ref<SceneObject> object = MakeCentered(parent, options.name, options.size, options.position);
    if (!options.active) object->SetActive(false);
    return object;
}

ImageParts MakeImage(SceneObject& parent, const ImageOptions& options) {
    Ref<SceneObject> object = MakeCentered(parent, options.name, options.size, options.position);
    auto image = object->AddComponent<engine::Image>();
    image->color = options.color;
    image->shape = options.shape;
    if (!options.active) object->SetActive(false);
    return {object, image};
}

TextParts MakeText(SceneObject& parent, const TextOptions& options) {
    Ref<SceneObject> object = MakeCentered(parent, options.name, options.size, options.position);
    auto label = object->AddComponent<engine::Text>();
    label->text = options.text;
    label->fontSize = options.fontSize;
    label->color = options.color;
    label->alignment = options.alignment;
    label->bold = options.bold;
    if (!options.active) object->SetActive(false);
    return {object, label};
}

ButtonParts MakeButton(SceneObject& parent, const ButtonOptions& options) {
    // The active option is not passed on here: the face stays active while the button is put
    // together, and the last step applies the option.
    const ImageParts face = MakeImage(parent, {.name = options.name,
                                               .size = options.size,
                                               .position = options.position,
                                               .color = options.fill});
    face.image->edgeColor = look::kButtonEdge;
    face.image->edgeWidth = look::kButtonEdgeWidth;
    auto button = face.object->AddComponent<engine::Button>();
    button->disabledTint = look::kDisabledTint;
    // An empty std::function throws when it is called, so a button without an action gets no
    // listener.
    if (options.onClick) button->onClick.AddPersistentListener(options.onClick);
    // The caption is a child of the face with the same size and the default position, so it covers
    // the face and moves with it. Its font size is 0.42 of the height, cut to a whole number: a
    // height of 90 gives 37.8, so 37.
    const TextParts caption =
        MakeText(*face.object, {.name = "Caption",
                                .text = options.caption,
                                .size = options.size,
                                .fontSize = static_cast<int>(options.size.y * 0.42f),
                                .color = options.ink,
                                .bold = true});
    if (!options.active) face.object->SetActive(false);
    return {face.object, button, caption.text};
}

}  // namespace slipway::ui
