// MenuKit.cpp: the frame of the menu, shop and settings screens.
#include "scenes/MenuKit.h"

#include "engine/render/AudioSource.h"
#include "game/util/BackKey.h"
#include "game/util/SpokenTitle.h"
#include "scenes/GameSounds.h"
#include "scenes/Look.h"
#include "scenes/MainCamera.h"
#include "scenes/ScreenAdaptation.h"

namespace slipway::ui {

using engine::Ref;
using engine::SceneObject;

// Built in order of dependence: AdaptTo comes after both the camera and the canvas, because it
// puts its handler on the camera's object and hands it the canvas's scaler. Positions count from
// the canvas centre, so at the default titleY of 820 the 150-high title spans 745 to 895, below
// the top edge at 960.
Ref<SceneObject> MakeScreen(engine::Engine& engine, const DesignerData& data,
                            const ScreenOptions& options) {
    BuildGameFlow(engine, data);
    Ref<engine::Camera> camera = MakeMainCamera(engine);
    Ref<SceneObject> canvas =
        MakeCanvas(engine, {.name = options.name, .referenceResolution = kScreenReference});
    AdaptTo(*canvas, camera);
    MakeText(*canvas, {.name = "Title",
                       .text = options.title,
                       .size = {1000, 150},
                       .position = {0, options.titleY},
                       .fontSize = options.titleFontSize,
                       .bold = true});
    canvas->AddComponent<SpokenTitle>()->line = options.spoken;
    MakeText(*canvas, {.name = "Subtitle",
                       .text = options.subtitle,
                       .size = {1000, 70},
                       .position = {0, options.subtitleY},
                       .fontSize = 44,
                       .color = look::kInkDim});
    return canvas;
}

// The listener holds its own reference to the audio source, so it still works after this function
// returns. Call this before adding the button's other listeners, since the click comes first by
// being registered first.
void AddClickSound(SceneObject& object, engine::Button& button) {
    auto sound = object.AddComponent<engine::AudioSource>();
    sound->clip = GameSounds::Get().click;
    button.onClick.AddPersistentListener([sound] { sound->Play(); });
}

void AddClickSound(ButtonParts& button) { AddClickSound(*button.object, *button.button); }

// Leaves the button without a destination: the caller adds that listener to the returned parts.
// BackKey gets the same button, so Escape follows whatever the caller attached.
ButtonParts MakeBackButton(SceneObject& canvas) {
    ButtonParts back = MakeButton(canvas, {.name = "BackButton",
                                           .caption = "Back",
                                           .size = {420, 130},
                                           .position = {0, -820},
                                           .onClick = {}});
    AddClickSound(back);
    canvas.AddComponent<BackKey>()->backButton = back.button;
    return back;
}

}  // namespace slipway::ui
