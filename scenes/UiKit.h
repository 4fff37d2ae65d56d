// UiKit.h: builders that lay out labels, images and buttons on a canvas, from designer options.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Look.h"

// Each builder takes its options as one struct written with designated initialisers, naming only
// what differs from the defaults, in the order the fields are declared:
//
//     ui::MakeText(canvas, {.name = "Title", .text = "SLIPWAY", .size = {640, 110},
//                           .position = {0, 520}, .fontSize = 88, .bold = true});
//
// Sizes and positions are reference pixels (720 x 1280), positions are the centre relative to the
// parent's centre, y up. Every field has a default, so the build stays free of warnings.
namespace slipway::ui {

struct CanvasOptions {
    std::string name{};
    int sortingOrder = 0;                         // higher canvases draw on top
    engine::Vec2 referenceResolution{720, 1280};  // the units its widgets are laid out in
};

struct RectOptions {
    std::string name{};
    engine::Vec2 size{};
    engine::Vec2 position{};
    bool active = true;
};

struct ImageOptions {
    std::string name{};
    engine::Vec2 size{};
    engine::Vec2 position{};
    engine::Color color = look::kPanel;
    engine::SpriteShape shape = engine::SpriteShape::RoundedSquare;
    bool active = true;
};

struct TextOptions {
    std::string name{};
    std::string text{};
    engine::Vec2 size{};
    engine::Vec2 position{};
    int fontSize = 28;
    engine::Color color = look::kInk;
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
    bool bold = false;
    bool active = true;
};

struct ButtonOptions {
    std::string name{};
    std::string caption{};
    engine::Vec2 size{};
    engine::Vec2 position{};
    engine::Color fill = look::kButton;
    engine::Color ink = look::kInk;
    std::function<void()> onClick{};  // bound as designer data; more listeners may follow
    bool active = true;
};

/// What `MakeImage` made: the new object and its image.
struct ImageParts {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Image> image;
};

/// What `MakeText` made: the new object and its label.
struct TextParts {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Text> text;
};

/// What `MakeButton` made: the button's object (its face), the button and its caption (the
/// object's child "Caption").
struct ButtonParts {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
};

/// A full-screen canvas (720 x 1280 reference unless set, matching width and height halfway) with
/// an event system and the keyboard's focus beside it (one per scene).
engine::Ref<engine::SceneObject> MakeCanvas(engine::Engine& engine, const CanvasOptions& options);
/// An empty rectangle, to group or lay out other widgets.
engine::Ref<engine::SceneObject> MakeRect(engine::SceneObject& parent, const RectOptions& options);
/// A flat shape filling its rectangle.
ImageParts MakeImage(engine::SceneObject& parent, const ImageOptions& options);
/// A label; it does not catch pointers.
TextParts MakeText(engine::SceneObject& parent, const TextOptions& options);
/// A rounded button with a bold caption sized to its height.
ButtonParts MakeButton(engine::SceneObject& parent, const ButtonOptions& options);

}  // namespace slipway::ui
