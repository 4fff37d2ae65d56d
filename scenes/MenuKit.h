// MenuKit.h: what the shop and settings screens share: the screen, its title, a back button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/AudioClip.h"
#include "scenes/DesignerData.h"
#include "scenes/UiKit.h"

namespace slipway::ui {

/// Flow objects, camera and a 1080 x 1920 canvas that follows the window's shape, with the
/// screen's title and subtitle at the top.
engine::Ref<engine::SceneObject> MakeScreen(engine::Engine& engine, const DesignerData& data,
                                            const std::string& name, const std::string& title,
                                            const std::string& subtitle);
/// "Back" at the bottom, and Escape as a second way to press it: both lead to the menu.
ButtonParts MakeBackButton(engine::SceneObject& canvas);
/// The button's click sound, played before its other listeners.
void AddClickSound(ButtonParts& button);
void AddClickSound(engine::SceneObject& object, engine::Button& button);

}  // namespace slipway::ui
