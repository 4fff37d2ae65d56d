// SettingsScene.cpp: the scene "Settings": sound, vibration, high contrast and reduced motion
// switches, clearing all results.
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/SettingsController.h"
#include "scenes/DesignerData.h"
#include "scenes/Look.h"
#include "scenes/MenuKit.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::SpriteShape;

namespace {
// Both faces of a switch use this size and place. In a row 900 wide, whose right edge is 450 from
// its centre, a face centred at 270 spans 150 to 390 and leaves 60 free at the end.
constexpr engine::Vec2 kSwitch{240, 110};
constexpr float kSwitchX = 270;
constexpr look::Shade kSwitchOff{engine::Color::Rgba8(88, 108, 130),
                                 engine::Color::Rgba8(60, 60, 60)};

/// One state of a switch: a pill with its knob at the right (on) or the left (off), called by
/// its row's caption and its state.
Ref<SceneObject> MakeSwitchFace(SceneObject& row, const std::string& name,
                                const std::string& caption, bool on) {
    ui::ButtonParts face = ui::MakeButton(row, {.name = name,
                                                .caption = on ? "ON" : "OFF",
                                                .size = kSwitch,
                                                .position = {kSwitchX, 0},
                                                .fill = on ? look::kAccent : kSwitchOff,
                                                .ink = look::kInk,
                                                .onClick = {}});
    // The knob's centre sits half a pill height in from the rounded end: 240 / 2 - 110 / 2 = 65,
    // so +65 for on and -65 for off. With a diameter of 86 it keeps 12 units clear of the pill's
    // edge at the end, above and below.
    const float knobX = (kSwitch.x / 2 - kSwitch.y / 2) * (on ? 1 : -1);
    // The caption moves to the side the knob leaves free, hence the minus sign: its box is 130
    // wide and centred at -35.75 for on, +35.75 for off.
    face.caption->sceneObject().GetComponent<engine::RectTransform>()->SetCentered(
        {kSwitch.x - kSwitch.y, kSwitch.y}, {-knobX * 0.55f, 0});
    face.caption->fontSize = 38;
    ui::MakeImage(*face.object, {.name = "Knob",
                                 .size = {86, 86},
                                 .position = {knobX, 0},
                                 .color = look::kPanel,
                                 .shape = SpriteShape::Circle});
    // The visible caption is just ON or OFF, the same in every row, so the label adds the row's
    // caption to tell the buttons apart, as in "Sound: off".
    face.button->label = caption + (on ? ": on" : ": off");
    ui::AddClickSound(face);
    return face.object;
}

// The two faces lie on the same spot, so one of them has to be inactive for the other to read
// properly. Whoever changes one must change the other with it.
struct Switch {
    Ref<SceneObject> on, off;
};

/// A row with its caption and the two faces of its switch; touching a face shows the other one
/// and calls the controller.
Switch MakeSwitchRow(SceneObject& canvas, const std::string& name, const std::string& caption,
                     float y, std::function<void()> turnOn, std::function<void()> turnOff) {
    Ref<SceneObject> row =
        ui::MakeImage(
            canvas, {.name = name, .size = {900, 170}, .position = {0, y}, .color = look::kButton})
            .object;
    // The box spans -400 to 100 from the row's centre, which leaves 50 units before the switch
    // begins at 150. A longer caption has to fit into these 500 units.
    ui::MakeText(*row, {.name = "Caption",
                        .text = caption,
                        .size = {500, 100},
                        .position = {-150, 0},
                        .fontSize = 52,
                        .alignment = engine::TextAlignment::MiddleLeft,
                        .bold = true});
    // No starting face is chosen here. The pair is returned so that BuildSettingsScene can pass it
    // to the controller.
    Switch faces{MakeSwitchFace(*row, name + "On", caption, true),
                 MakeSwitchFace(*row, name + "Off", caption, false)};
    // The handlers are crossed on purpose: the face that shows "on" is the one touched to switch
    // off, so it gets turnOff. The lambda copies the pair and the function, because both locals
    // are gone by the time of a touch. The controller is called before the faces change, so if
    // that call throws, the old face stays up.
    faces.on->GetComponent<engine::Button>()->onClick.AddPersistentListener([faces, turnOff] {
        turnOff();
        faces.on->SetActive(false);
        faces.off->SetActive(true);
    });
    faces.off->GetComponent<engine::Button>()->onClick.AddPersistentListener([faces, turnOn] {
        turnOn();
        faces.off->SetActive(false);
        faces.on->SetActive(true);
    });
    return faces;
}

/// Asks before everything is wiped: a veil over the screen with a card and two buttons.
Ref<SceneObject> MakeConfirm(SceneObject& canvas, const Ref<SettingsController>& settings) {
    // Far larger than the 1080 by 1920 reference, so the veil still reaches past the edges when
    // the window has another shape and the canvas is scaled differently.
    Ref<SceneObject> veil = ui::MakeImage(canvas, {.name = "ConfirmClear",
                                                   .size = {4000, 4000},
                                                   .color = look::kDim,
                                                   .shape = SpriteShape::Square})
                                .object;
    // A child of the veil, like everything on the card, so switching the veil on or off shows or
    // hides the whole question at once.
    Ref<SceneObject> card =
        ui::MakeImage(
            *veil, {.name = "Card", .size = {860, 560}, .position = {0, 60}, .color = look::kPanel})
            .object;
    ui::MakeText(*card, {.name = "Question",
                         .text = "Clear all results?",
                         .size = {780, 90},
                         .position = {0, 170},
                         .fontSize = 62,
                         .color = look::kPanelInk,
                         .bold = true});
    ui::MakeText(*card,
                 {.name = "Warning",
                  .text = "Stars, opened levels, colours and settings go back to a fresh start.",
                  .size = {740, 150},
                  .position = {0, 40},
                  .fontSize = 38,
                  .color = look::kButton});
    ui::ButtonParts cancel = ui::MakeButton(*card, {.name = "Cancel",
                                                    .caption = "Cancel",
                                                    .size = {340, 120},
                                                    .position = {-190, -165},
                                                    .onClick = {}});
    ui::AddClickSound(cancel);
    // Cancel just hides the veil; the question is kept and can be opened again.
    cancel.button->onClick.AddPersistentListener([veil] { veil->SetActive(false); });
    ui::ButtonParts clear = ui::MakeButton(*card, {.name = "Clear",
                                                   .caption = "Clear",
                                                   .size = {340, 120},
                                                   .position = {190, -165},
                                                   .fill = look::kDeadly,
                                                   .onClick = {}});
    ui::AddClickSound(clear);
    // Unlike Cancel, this listener does not hide the veil; what the screen does next is left to
    // ClearResults.
    clear.button->onClick.AddPersistentListener([settings] { settings->ClearResults(); });
    // Starts hidden; the "Clear results" button of the screen is what activates it.
    veil->SetActive(false);
    return veil;
}
}  // namespace

// The controller is created before the rows, whose listeners capture it, and gets the faces once
// the rows exist. The listeners change settings through the controller, while each row swaps its
// own two faces.
void BuildSettingsScene(engine::Engine& engine, const DesignerData& data) {
    Ref<SceneObject> canvas = ui::MakeScreen(engine, data,
                                             {.name = "SettingsCanvas",
                                              .title = "SETTINGS",
                                              .subtitle = "Sound, sight and saved results",
                                              .spoken = "Settings. Tab moves through the "
                                                        "switches, Return turns one; Escape "
                                                        "goes back."});
    Ref<SceneObject> controllerObject = engine.CreateObject("Settings");
    auto settings = controllerObject->AddComponent<SettingsController>();

    // The rows are 170 high and step down by 200, from 500 to -100, which leaves gaps of 30. The
    // last one ends at -185, above the clear button, whose top is at -275.
    Switch sound = MakeSwitchRow(
        *canvas, "Sound", "Sound", 500, [settings] { settings->SoundOn(); },
        [settings] { settings->SoundOff(); });
    Switch vibration = MakeSwitchRow(
        *canvas, "Vibration", "Vibration", 300, [settings] { settings->VibroOn(); },
        [settings] { settings->VibroOff(); });
    Switch contrast = MakeSwitchRow(
        *canvas, "HighContrast", "High contrast", 100, [settings] { settings->ContrastOn(); },
        [settings] { settings->ContrastOff(); });
    // On means less motion here: the on state calls MotionReduced and the off state MotionFull.
    Switch motion = MakeSwitchRow(
        *canvas, "ReduceMotion", "Reduce motion", -100, [settings] { settings->MotionReduced(); },
        [settings] { settings->MotionFull(); });
    // The controller's fields must match the rows, on with on and off with off; a new switch needs
    // its own pair here as well as a row. MusicOn and MusicOff take the faces of the "Sound" row.
    settings->MusicOn = sound.on;
    settings->MusicOff = sound.off;
    settings->VibrationOn = vibration.on;
    settings->VibrationOff = vibration.off;
    settings->HighContrastOn = contrast.on;
    settings->HighContrastOff = contrast.off;
    settings->ReduceMotionOn = motion.on;
    settings->ReduceMotionOff = motion.off;

    // Pressing this clears nothing by itself: it opens the question, and the wipe runs from the
    // "Clear" button there. That listener is added at the end, once the question exists.
    ui::ButtonParts clear = ui::MakeButton(*canvas, {.name = "ClearResults",
                                                     .caption = "Clear results",
                                                     .size = {620, 130},
                                                     .position = {0, -340},
                                                     .fill = look::kDeadly,
                                                     .onClick = {}});
    ui::AddClickSound(clear);
    ui::MakeText(*canvas, {.name = "ClearHint",
                           .text = "Starts the game over from level 1.",
                           .size = {900, 60},
                           .position = {0, -450},
                           .fontSize = 36,
                           .color = look::kInkDim});
    // MakeBackButton supplies the button, its click and the Escape key; the listener below
    // supplies the way back to the menu.
    ui::ButtonParts back = ui::MakeBackButton(*canvas);
    back.button->onClick.AddPersistentListener(
        [settings] { settings->engine().LoadScene("Menu"); });
    // The text is the application's title. Its box spans -945 to -895, just under the back button,
    // which ends at -885.
    ui::MakeText(*canvas, {.name = "Version",
                           .text = engine::Application::title(),
                           .size = {600, 50},
                           .position = {0, -920},
                           .fontSize = 30,
                           .color = look::kInkDim});

    // Made after everything else on the canvas, so that the veil lies over the rows and buttons
    // when it is shown.
    Ref<SceneObject> confirm = MakeConfirm(*canvas, settings);
    clear.button->onClick.AddPersistentListener([confirm] { confirm->SetActive(true); });
}

}  // namespace slipway
