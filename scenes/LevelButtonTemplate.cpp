// LevelButtonTemplate.cpp: building one level button.
#include "scenes/LevelButtonTemplate.h"

#include "engine/render/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LevelButtonController.h"
#include "scenes/GameSounds.h"
#include "scenes/LockIcon.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;

namespace {
// The preview is drawn at the window's own pixel size (216 x 256 on a 720-wide window) and the
// frame around it is scaled up to the card's units: a picture less than half the size to draw.
constexpr engine::Vec2 kPreview{216, 256};
constexpr float kFrameScale = 1.5f;
constexpr engine::Vec2 kFramed{kPreview.x + 11, kPreview.y + 11};
constexpr float kStarsY = -250, kStarsX = 92, kStarGap = 64;

Ref<SceneObject> MakeStarRow(SceneObject& card, const char* name, const char* star,
                             engine::Color color, bool shown) {
    Ref<SceneObject> row =
        ui::MakeRect(card, {.name = name, .size = {200, 70}, .position = {kStarsX, kStarsY}});
    for (int i = 0; i < 3; ++i)
        ui::MakeText(*row, {.name = "Star",
                            .text = star,
                            .size = {70, 70},
                            .position = {(i - 1) * kStarGap, 0},
                            .fontSize = 60,
                            .color = color,
                            .active = shown});
    return row;
}
}  // namespace

engine::Template LevelButtonTemplate() {
    return {
        "LevelButton", [](SceneObject& card) {
            card.AddComponent<engine::RectTransform>()->SetCentered(kLevelCardSize);
            auto face = card.AddComponent<engine::Image>();
            face->color = look::kPanel;
            face->shape = engine::SpriteShape::RoundedSquare;
            card.AddComponent<engine::Button>()->disabledTint = look::kDisabledTint;
            card.AddComponent<engine::AudioSource>()->clip = GameSounds::Get().click;
            auto button = card.AddComponent<LevelButtonController>();

            button->levelIndexText =
                ui::MakeText(card, {.name = "Label",
                                    .size = {390, 590},
                                    .fontSize = 84,
                                    .color = look::kPanelInk,
                                    .alignment = engine::TextAlignment::UpperLeft,
                                    .bold = true})
                    .text;
            Ref<SceneObject> frame = ui::MakeImage(card, {.name = "Frame",
                                                          .size = kFramed,
                                                          .position = {0, 10},
                                                          .color = look::kWallPalette,
                                                          .shape = engine::SpriteShape::Square})
                                         .object;
            frame->transform().SetLocalScale({kFrameScale, kFrameScale, 1});
            Ref<SceneObject> preview = ui::MakeRect(*frame, {.name = "Preview", .size = kPreview});
            button->rawImage = preview->AddComponent<engine::RawImage>();
            // A level whose file gives no picture says so, rather than showing the frame's
            // wall colour, which reads as a level all of wall.
            Ref<SceneObject> missing = ui::MakeImage(*frame, {.name = "NoPreview",
                                                              .size = kPreview,
                                                              .color = look::kRoad,
                                                              .shape = engine::SpriteShape::Square})
                                           .object;
            // Above the middle, where a locked card's padlock does not cover it.
            ui::MakeText(*missing, {.name = "Caption",
                                    .text = "No preview",
                                    .size = {kPreview.x - 20, 80},
                                    .position = {0, 80},
                                    .fontSize = 34,
                                    .color = look::kPanelInk});
            missing->SetActive(false);
            button->missingPreview = missing;

            MakeStarRow(card, "StarSlots", look::StarSlot(), look::kStarOff, true);
            MakeStarRow(card, "Stars", look::kStar, look::kStarOn, false);

            // Locked: the preview is veiled and a padlock sits on it.
            Ref<SceneObject> lock = ui::MakeImage(*frame, {.name = "Lock",
                                                           .size = kFramed,
                                                           .color = look::kDim,
                                                           .shape = engine::SpriteShape::Square})
                                        .object;
            ui::MakeImage(*lock, {.name = "Padlock", .size = {100, 100}, .color = {1, 1, 1, 1}})
                .image->sprite = LockIcon();
            button->lockedImage = lock->GetComponent<engine::Image>();
            lock->SetActive(false);
        }};
}

}  // namespace slipway
