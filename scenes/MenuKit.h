// MenuKit.h: what the menu, shop and settings screens share: the screen, its title, a back
// button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/AudioClip.h"
#include "scenes/DesignerData.h"
#include "scenes/UiKit.h"

namespace slipway::ui {

/// The reference size of the screens' canvases: the menu's width sets its cards' size.
inline constexpr engine::Vec2 kScreenReference{1080, 1920};

/// A screen's canvas and its heading; the title sits where the shop and settings have it unless
/// set.
struct ScreenOptions {
    std::string name{};
    std::string title{};
    std::string subtitle{};
    float titleY = 820;
    int titleFontSize = 120;
    float subtitleY = 718;
    std::string spoken{};  // what a screen reader says as the screen opens
};

/// Flow objects, camera and a `kScreenReference` canvas that follows the window's shape, with
/// the screen's title and subtitle at the top.
engine::Ref<engine::SceneObject> MakeScreen(engine::Engine& engine, const DesignerData& data,
                                            const ScreenOptions& options);
/// "Back" at the bottom, and Escape as a second way to press it: both lead to the menu.
ButtonParts MakeBackButton(engine::SceneObject& canvas);
/// The button's click sound, played before its other listeners.
void AddClickSound(ButtonParts& button);
void AddClickSound(engine::SceneObject& object, engine::Button& button);

}  // namespace slipway::ui
