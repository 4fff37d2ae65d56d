// UiKit.cpp: the builders behind the scenes' user interface.
#include "scenes/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace slipway::ui {

using engine::Ref;
using engine::SceneObject;

Ref<SceneObject> MakeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder) {
    Ref<SceneObject> canvas = engine.CreateObject(name);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;
    if (!engine.FindObjectOfType<engine::EventSystem>())
        engine.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    return canvas;
}

Ref<SceneObject> MakeRect(SceneObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 position) {
    Ref<SceneObject> object = parent.CreateChild(name);
    object->AddComponent<engine::RectTransform>()->SetCentered(size, position);
    return object;
}

Ref<engine::Image> MakeImage(SceneObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 position,
                             engine::Color color, engine::SpriteShape shape) {
    Ref<SceneObject> object = MakeRect(parent, name, size, position);
    auto image = object->AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    return image;
}

Ref<engine::Text> MakeText(SceneObject& parent, const std::string& name, const std::string& text, engine::Vec2 size,
                           engine::Vec2 position, int fontSize, engine::Color color,
                           engine::TextAlignment alignment, bool bold) {
    Ref<SceneObject> object = MakeRect(parent, name, size, position);
    auto label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    return label;
}

Ref<engine::Button> MakeButton(SceneObject& parent, const std::string& name, const std::string& caption,
                               engine::Vec2 size, engine::Vec2 position, engine::Color fill, engine::Color ink,
                               std::function<void()> onClick) {
    Ref<engine::Image> face = MakeImage(parent, name, size, position, fill);
    SceneObject& object = face->sceneObject();
    auto button = object.AddComponent<engine::Button>();
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    MakeText(object, "Caption", caption, size, {0, 0}, static_cast<int>(size.y * 0.42f), ink,
             engine::TextAlignment::MiddleCenter, true);
    return button;
}

}  // namespace slipway::ui
