// ScriptedPlay.cpp: the scripted player behind `slipway play`.
#include "game/gameplay/ScriptedPlay.h"

#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "game/gameplay/DirectionKeys.h"
#include "game/gameplay/Generation.h"
#include "game/level/LevelsDBController.h"
#include "game/level/MoveList.h"

namespace slipway {

std::vector<Direction> ParseMoveArgument(const std::string& text) {
    try {
        return ParseMoves(text, /*initials=*/true);
    } catch (const engine::EngineError& e) {
        throw engine::ArgumentError(std::string("--moves: ") + e.what());
    }
}

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine, PlayScript script, int level)
    : engine_(engine), script_(std::move(script)) {
    report_.level = level;
    gen_ = engine_.FindObjectOfType<Generation>();
}

void ScriptedPlayer::BeforeFrame() {
    if (!gen_ || next_ >= script_.moves.size() || !gen_->canPlay || !gen_->haveMap) return;
    if (!gen_->BallInTarget()) return;
    engine_.input().PressKey(KeyFor(script_.moves[next_++]));
}

void ScriptedPlayer::AfterFrame() {
    ++report_.frames;
    if (!gen_) {
        // The scene was reloaded: after a loss, that is the restart.
        done_ = true;
        return;
    }
    Generation& g = *gen_;
    report_.steps = g.psteps;
    report_.coinsStart = g.coinsStart;
    report_.coinsLeft = static_cast<int>(g.CoinG.size());
    report_.timeText = g.TimeText->text;
    report_.stepsText = g.Steps->text;
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey))
        report_.lastSave = engine::PlayerPrefs::GetString(LevelsDBController::kSaveKey);
    if (!g.canPlay && g.haveMap && !g.Pers->GetChild(0)->activeSelf()) {
        lost_ = true;
        report_.outcome = "lost";
    }
    if (g.WinScreen->activeSelf()) {
        report_.outcome = "won";
        report_.stars = g.stars;
        auto line = g.WinScreen->Find("Results/TimeNdSteps");
        if (line) report_.resultText = line->GetComponent<engine::Text>()->text;
        done_ = true;
    }
    if (engine_.time() >= script_.maxSeconds && !lost_) done_ = true;
}

bool BoardBuilt(engine::Engine& engine) {
    engine::Ref<Generation> gen = engine.FindObjectOfType<Generation>();
    return gen && gen->haveMap;
}

PlayReport RunScript(engine::Engine& engine, const PlayScript& script, int level) {
    ScriptedPlayer player(engine, script, level);
    const float frame = 1.0f / script.fps;
    // The loss path ends by itself with the reload; a cap keeps a broken scene from spinning.
    const long long cap = static_cast<long long>((script.maxSeconds + 5) * script.fps) + 10;
    for (long long i = 0; i < cap && !player.Done(); ++i) {
        player.BeforeFrame();
        engine.Frame(frame);
        player.AfterFrame();
    }
    return player.Report();
}

std::string ReportJson(const PlayReport& r) {
    engine::Json j;
    j["outcome"] = r.outcome;
    j["level"] = r.level;
    j["steps"] = r.steps;
    j["coinsStart"] = r.coinsStart;
    j["coinsLeft"] = r.coinsLeft;
    j["stars"] = engine::OrNull(r.stars);
    j["timeText"] = r.timeText;
    j["stepsText"] = r.stepsText;
    j["resultText"] = engine::OrNull(r.resultText);
    j["lastSave"] = engine::OrNull(r.lastSave);
    j["saved"] = r.saved;
    return engine::JsonText(j);
}

}  // namespace slipway
