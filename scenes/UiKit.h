// UiKit.h: small builders the scenes use to lay out labels, panels and buttons on a canvas.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slipway::ui {

/// A full-screen canvas (720 x 1280 reference, matching width and height halfway) with an
/// event system beside it.
engine::Ref<engine::SceneObject> MakeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);
/// An empty rectangle, centred on its parent at `position` (reference pixels, y up).
engine::Ref<engine::SceneObject> MakeRect(engine::SceneObject& parent, const std::string& name,
                                          engine::Vec2 size, engine::Vec2 position);
engine::Ref<engine::Image> MakeImage(engine::SceneObject& parent, const std::string& name, engine::Vec2 size,
                                     engine::Vec2 position, engine::Color color,
                                     engine::SpriteShape shape = engine::SpriteShape::RoundedSquare);
engine::Ref<engine::Text> MakeText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                   engine::Vec2 size, engine::Vec2 position, int fontSize, engine::Color color,
                                   engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter,
                                   bool bold = false);
/// A rounded button with a caption; `onClick` is bound as designer data.
engine::Ref<engine::Button> MakeButton(engine::SceneObject& parent, const std::string& name,
                                       const std::string& caption, engine::Vec2 size, engine::Vec2 position,
                                       engine::Color fill, engine::Color ink, std::function<void()> onClick);

}  // namespace slipway::ui
