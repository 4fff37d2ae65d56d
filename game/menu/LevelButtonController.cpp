// LevelButtonController.cpp: label, lock and the road from a click to the game scene.
#include "game/menu/LevelButtonController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/core/GameControllerv2.h"
#include "game/util/FadeController.h"
#include "game/util/WaitForAnimation.h"

namespace slipway {

// Ties a menu button to one level: the setters give it its number, lock and preview, and a click
// passes the level to the game controller and loads the game scene. SetLevelIndex takes the number
// from 1, while levelIndex and LoadLevel count from 0. The listener reads levelIndex at the click,
// so the number may be set after OnStart.
void LevelButtonController::OnStart() {
    engine::Ref<LevelButtonController> me = self<LevelButtonController>();
    GetComponent<engine::Button>()->onClick.AddListener([me] {
        if (!me) return;
        me->LoadLevel(me->levelIndex);  // the level and the number shown
    });
}

void LevelButtonController::SetLevelIndex(int32_t index) {
    levelIndex = index - 1;
    levelIndexText->text = std::to_string(index);
    // An odd zero-based index is an even level number: level 2 has index 1.
    if (levelIndex % 2 != 0) levelIndexText->alignment = engine::TextAlignment::LowerLeft;
    // What a screen reader calls the card.
    if (auto button = GetComponent<engine::Button>())
        button->label = "Level " + std::to_string(index);
}

void LevelButtonController::SetIsLocked(bool isLocked) {
    lockedImage->sceneObject().SetActive(isLocked);
    GetComponent<engine::Button>()->SetInteractable(!isLocked);
}

void LevelButtonController::ShowMissingPreview() {
    if (missingPreview) missingPreview->SetActive(true);
}

void LevelButtonController::SetLevelPreview(std::shared_ptr<engine::Texture> sprite) {
    GetComponent<engine::Image>()->sprite = std::move(sprite);
}

void LevelButtonController::LoadLevel(int32_t index) {
    GetComponent<engine::AudioSource>()->Play();
    FadeController& fade = *FadeController::Instance;
    fade.FadeIn();
    // LoadLevel does not wait for this routine: the choice and the scene load follow in the same
    // call.
    StartRoutine(WaitForAnimation(fade.FadeAnimation()));
    GameControllerv2::Instance->ChooseLevel(index);
    engine().LoadScene("Game");
}

engine::Routine LevelButtonController::WaitForAnimation(engine::Ref<engine::Animation> animation) {
    // The qualified name picks the free function; without it the call would find this method and
    // recurse.
    return slipway::WaitForAnimation(std::move(animation));
}

}  // namespace slipway
