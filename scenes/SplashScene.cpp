// SplashScene.cpp: build index 0: the game's name over a ball sliding home, and a bar for the load.
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/SpalshCanvas.h"
#include "game/menu/SplashController.h"
#include "game/menu/SplashLoadBar.h"
#include "game/menu/SplashPanel.h"
#include "game/util/AccessSettings.h"
#include "game/util/CanvasElementExpander.h"
#include "game/util/TimeUtility.h"
#include "scenes/DesignerData.h"
#include "scenes/Look.h"
#include "scenes/MainCamera.h"
#include "scenes/ScreenAdaptation.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::AnimationClip;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {
constexpr int kOverTheMenu = 500;  // the panel stays on top of the menu that loads behind it
constexpr float kCell = 64;
constexpr int kRoadCells = 6;

/// Plays on start, unless the player asked for calm motion: then the object stays as its
/// builder left it, which is where the clip ends.
void Animate(SceneObject& object, AnimationClip clip) {
    if (AccessSettings::ReduceMotion()) return;
    auto animation = object.AddComponent<engine::Animation>();
    animation->playOnStart = clip.name;
    animation->AddClip(std::move(clip));
}

/// A strip of road between two walls, a coin on it and the ball, which slides across, takes
/// the coin and bumps into the far wall.
void MakeStrip(SceneObject& panel) {
    const float width = (kRoadCells + 2) * kCell;
    Ref<SceneObject> strip = ui::MakeImage(panel, {.name = "Strip",
                                                   .size = {width + 20, kCell + 20},
                                                   .position = {0, -20},
                                                   .color = look::kWallPalette})
                                 .object;
    ui::MakeImage(*strip, {.name = "Road",
                           .size = {kRoadCells * kCell, kCell},
                           .color = look::kRoad,
                           .shape = engine::SpriteShape::Square});
    const float first = -(kRoadCells - 1) * kCell / 2, last = -first;
    Ref<SceneObject> coin = ui::MakeImage(*strip, {.name = "Coin",
                                                   .size = {30, 30},
                                                   .position = {kCell / 2, 0},
                                                   .color = look::kGold,
                                                   .shape = engine::SpriteShape::Circle})
                                .object;
    Animate(*coin, {.name = "Taken", .length = 0.7f, .alpha = {{0.42f, 1}, {0.5f, 0}}});
    // Still, the picture is the end of the slide: the ball home, the coin taken.
    const bool still = AccessSettings::ReduceMotion();
    if (still) coin->SetActive(false);
    Ref<SceneObject> ball = ui::MakeImage(*strip, {.name = "Ball",
                                                   .size = {46, 46},
                                                   .position = {still ? last : first, 0},
                                                   .color = look::kBall,
                                                   .shape = engine::SpriteShape::Circle})
                                .object;
    Animate(*ball, {.name = "Slide",
                    .length = 0.8f,
                    .localPosition = {{0.2f, Vec3{first, 0, 0}},
                                      {0.62f, Vec3{last, 0, 0}},
                                      {0.68f, Vec3{last - 10, 0, 0}},
                                      {0.76f, Vec3{last, 0, 0}}}});
}

void MakeTitle(SceneObject& panel) {
    Ref<SceneObject> title = ui::MakeText(panel, {.name = "Title",
                                                  .text = "SLIPWAY",
                                                  .size = {680, 130},
                                                  .position = {0, 260},
                                                  .fontSize = 104,
                                                  .bold = true})
                                 .object;
    Animate(*title, {.name = "Rise",
                     .length = 0.6f,
                     .localPosition = {{0, Vec3{0, 230, 0}}, {0.6f, Vec3{0, 260, 0}}},
                     .alpha = {{0, 0}, {0.6f, 1}}});
    Ref<SceneObject> tagline = ui::MakeText(panel, {.name = "Tagline",
                                                    .text = "Slide wall to wall",
                                                    .size = {680, 50},
                                                    .position = {0, 175},
                                                    .fontSize = 34,
                                                    .color = look::kInkDim})
                                   .object;
    Animate(*tagline, {.name = "Show", .length = 0.9f, .alpha = {{0.3f, 0}, {0.9f, 1}}});
}

void MakeLoadBar(SceneObject& panel, const Ref<SplashPanel>& splash) {
    ui::MakeText(panel, {.name = "Loading",
                         .text = "Loading levels",
                         .size = {500, 40},
                         .position = {0, -330},
                         .fontSize = 26,
                         .color = look::kInkDim});
    Ref<SceneObject> track =
        ui::MakeImage(
            panel,
            {.name = "LoadBar", .size = {420, 16}, .position = {0, -370}, .color = look::kButton})
            .object;
    auto fill =
        ui::MakeImage(*track, {.name = "Fill", .size = {420, 16}, .color = look::kAccent}).image;
    fill->fillAmount = 0;
    auto bar = track->AddComponent<SplashLoadBar>();
    bar->fill = fill;
    bar->smoothFill = fill->sceneObject().AddComponent<SmoothFill>();
    bar->smoothFill->animationSpeed = 12;
    bar->panel = splash;
}
}  // namespace

void BuildSplashScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    Ref<engine::Camera> camera = MakeMainCamera(engine);

    // What outlives the splash scene: the canvas with its panel and the timer that hides it.
    Ref<SceneObject> canvas =
        ui::MakeCanvas(engine, {.name = "SplashCanvas", .sortingOrder = kOverTheMenu});
    canvas->AddComponent<SpalshCanvas>();
    canvas->AddComponent<TimeUtility>();
    canvas->AddComponent<SplashController>();
    ui::ImageParts panel = ui::MakeImage(*canvas, {.name = "SplashPanel",
                                                   .size = {720, 1280},
                                                   .color = look::kBackground,
                                                   .shape = engine::SpriteShape::Square});
    // The backdrop keeps covering the window whatever its shape; the view follows the shape too.
    auto cover = panel.object->AddComponent<CanvasElementExpander>();
    cover->canvasRectTransform = canvas->GetComponent<engine::RectTransform>();
    AdaptTo(*canvas, camera);
    auto splash = panel.object->AddComponent<SplashPanel>();
    // The panel fades out just before it hides, so the menu comes in softly.
    const float hide = SplashPanel::kShowSeconds;
    Animate(*panel.object,
            {.name = "Hide", .length = hide, .alpha = {{hide - 0.3f, 1}, {hide, 0}}});
    MakeTitle(*panel.object);
    MakeStrip(*panel.object);
    MakeLoadBar(*panel.object, splash);
}

}  // namespace slipway
