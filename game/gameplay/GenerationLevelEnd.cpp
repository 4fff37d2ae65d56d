// GenerationLevelEnd.cpp: losing the ball, winning the level, the result panel.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameControllerv2.h"
#include "game/core/Main.h"
#include "game/core/Models.h"
#include "game/gameplay/Generation.h"
#include "game/level/LevelsDBController.h"
#include "game/util/FadeController.h"
#include "game/util/TimeUtility.h"
#include "game/util/WaitForAnimation.h"

namespace slipway {

namespace {
constexpr float kRestartDelay = 0.8f;
constexpr float kResultDelay = 1.5f;
// A string, not a literal: assigning the one-letter literal trips a false -Wrestrict in GCC 12.
const std::string kScoreText = "A";
}  // namespace

void Generation::DeadEffect() {
    canPlay = false;
    Pers->GetChild(0)->SetActive(false);
    Pers->GetComponent<engine::Animation>()->Play("die");
    if (deathSound) deathSound->Play();
    engine::Ref<Generation> me = self<Generation>();
    // The restart is what happens when the player does nothing: a scene they asked for on the
    // frame the delay ran out (Escape, the menu button) is still loaded.
    TimeUtility::Delay(kRestartDelay, [me] {
        if (me && !me->engine().sceneLoadPending()) me->RestartLevel();
    });
}

void Generation::RestartLevel() {
    engine().LoadScene("Game");
    timer = 0;
}

void Generation::EndNotify() {
    main()->Notify(GameEvents::MapSucceed, this,
                   Payload{coinsStart, state_.CoinsLeft(), state_.steps});
}

void Generation::WinScreenUp(float rotation, float xPos, float yPos) {
    GameControllerv2& flow = *GameControllerv2::Instance;
    if (!flow.db) throw engine::NullReferenceError("the progress record is not set");
    // The last level has no next one, even when the records (a save from a bigger pack) go on.
    const int32_t levels = main()->models()->LevelCount(0);
    const int32_t records = static_cast<int32_t>(flow.db->levels.size());
    // A level from a code has no next level either.
    if (flow.coded || flow.levelIndex >= std::min(levels, records) - 1) PlayBtn->SetActive(false);
    ShowWinScreen();

    engine::Ref<engine::SceneObject> fireworks = engine().Clone(Saluts);
    engine::Transform& burst = fireworks->GetChild(0)->transform();
    const engine::Vec3 at = burst.position();
    burst.SetPosition({xPos, yPos, at.z});
    burst.SetEulerAngles({0, 0, rotation});

    canPlay = false;
    const int32_t left = state_.CoinsLeft();
    if (left == 1) {
        Stars->GetChild(2)->GetChild(0)->SetActive(false);
        stars = 2;
    } else if (left >= 2) {
        Stars->GetChild(2)->GetChild(0)->SetActive(false);
        Stars->GetChild(1)->GetChild(0)->SetActive(false);
        stars = 1;
    }
    // A level from a code keeps its best apart: "LastSave" holds the pack's records only.
    if (flow.coded)
        CodedResults::RecordWin(*flow.coded, stars);
    else
        LevelsDBController::CompleteLevel(flow.levelIndex, stars, *flow.db);
    winSound->Play();
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey))
        LevelsDBController::LoadDb(*flow.db);
    else
        LevelsDBController::Load(*flow.db);
}

std::string StepsAgainstBest(int32_t moves, int32_t best) {
    if (best <= 0) return "";
    const std::string out = "Out in " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    if (moves == best) return out + ": the best road";
    if (moves > best) return out + ": the best road takes " + std::to_string(best);
    return out + ": the target was " + std::to_string(best);
}

void Generation::ShowWinScreen() {
    engine::Ref<Generation> me = self<Generation>();
    TimeUtility::Delay(kResultDelay, [me] {
        if (!me) return;
        me->WinScreen->SetActive(true);
        me->resultShown_ = true;
        for (auto& child : me->WinScreen->children()) {
            if (child->name != "Results") continue;
            for (auto& line : child->children()) {
                if (line->name == "TimeNdSteps")
                    line->GetComponent<engine::Text>()->text = "Your time is " +
                                                               me->TimeText->text + "s you made " +
                                                               me->Steps->text + " steps";
                else if (line->name == "Score")
                    line->GetComponent<engine::Text>()->text = kScoreText;
                else if (line->name == "BestSteps")
                    line->GetComponent<engine::Text>()->text =
                        StepsAgainstBest(me->state_.steps, me->bestSteps_);
            }
        }
    });
}

void Generation::LoadMenu() { engine().LoadScene(GameControllerv2::BackScene()); }
void Generation::GoMenu() { engine().LoadScene(GameControllerv2::BackScene()); }

void Generation::NextLvl() {
    FadeController& fade = *FadeController::Instance;
    fade.FadeIn();
    StartRoutine(WaitForAnimation(fade.FadeAnimation()));
    engine().LoadScene("Game");
}

engine::Routine Generation::WaitForAnimation(engine::Ref<engine::Animation> animation) {
    return slipway::WaitForAnimation(std::move(animation));
}

void Generation::WatchCoins() {
    const int count = static_cast<int>(CoinG.size());
    for (int i = 0; i < count; ++i) CoinHolder->GetChild(i)->SetActive(true);
}

}  // namespace slipway
