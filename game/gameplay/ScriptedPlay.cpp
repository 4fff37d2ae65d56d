// ScriptedPlay.cpp: the scripted player behind `slipway play`.
#include "game/gameplay/ScriptedPlay.h"

#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "game/gameplay/DirectionKeys.h"
#include "game/gameplay/Generation.h"
#include "game/level/LevelsDBController.h"
#include "game/level/MoveList.h"

namespace slipway {

// Turns a move list into key presses on a running game and tells how the level went. RunScript
// calls BeforeFrame, the engine's frame and AfterFrame in that order, so a key is pressed before
// the frame that handles it and the report is read from the state that frame leaves. AfterFrame
// also decides when the run is done. Both JSON reports write the board's help through WriteHelp,
// so its fields have the same names in each.
std::vector<ScriptMove> ParseMoveArgument(const std::string& text) {
    std::vector<ScriptMove> moves;
    try {
        for (std::string_view name : SplitMoveList(text)) {
            if (name == "undo" || name == "z") {
                moves.push_back({.undo = true});
            } else if (const std::optional<Direction> d = DirectionNamed(name, /*initials=*/true)) {
                moves.push_back({.direction = *d});
            } else {
                throw engine::ParseError("unknown move \"" + std::string(name) + "\"");
            }
        }
    } catch (const engine::EngineError& e) {
        // Rethrown with the option's name in front, so the user sees which argument was wrong.
        throw engine::ArgumentError(std::string("--moves: ") + e.what());
    }
    return moves;
}

BoardHelp HelpOf(const Generation& gen) {
    return {gen.State().ball, gen.HintMove(), gen.DeadEnd(), gen.BestSteps()};
}

void WriteHelp(engine::Json& report, const BoardHelp& help) {
    report["ball"] = engine::Json::array({help.ball.col, help.ball.row});
    report["hint"] = help.hint ? engine::Json(DirectionName(*help.hint)) : engine::Json();
    report["deadEnd"] = help.deadEnd;
    report["bestSteps"] = help.bestSteps;
}

engine::Json BoardReportJson(const Generation& gen) {
    engine::Json j;
    j["steps"] = gen.State().steps;
    j["stars"] = gen.stars;
    WriteHelp(j, HelpOf(gen));
    return j;
}

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine, PlayScript script, int level)
    : engine_(engine), script_(std::move(script)) {
    report_.level = level;
    gen_ = engine_.FindObjectOfType<Generation>();
}

void ScriptedPlayer::BeforeFrame() {
    // next_ advances only when a key is pressed, so a move that is not yet due waits for a later
    // frame and none is skipped.
    if (!gen_ || next_ >= script_.moves.size() || !gen_->canPlay || !gen_->haveMap) return;
    if (!gen_->BallInTarget()) return;
    const ScriptMove& move = script_.moves[next_++];
    engine_.input().PressKey(move.undo ? engine::Key::Z : KeyFor(move.direction));
}

void ScriptedPlayer::AfterFrame() {
    ++report_.frames;
    // gen_ is looked up once, in the constructor, and is empty once that object is gone. The
    // report then keeps what the last frame with a board noted. With no board from the start, the
    // run ends after its first frame.
    if (!gen_) {
        // The scene was reloaded: after a loss, that is the restart.
        done_ = true;
        return;
    }
    Generation& g = *gen_;
    const BoardState& state = g.State();
    report_.steps = state.steps;
    report_.coinsStart = state.coinCount;
    report_.coinsLeft = state.CoinsLeft();
    report_.timeText = g.TimeText->text;
    report_.stepsText = g.Steps->text;
    report_.help = HelpOf(g);
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey))
        report_.lastSave = engine::PlayerPrefs::GetString(LevelsDBController::kSaveKey);
    // A loss does not end the run here: frames go on until the reload empties gen_.
    if (state.outcome == Outcome::Lost) {
        lost_ = true;
        report_.outcome = "lost";
    }
    if (state.outcome == Outcome::Won) {
        report_.outcome = "won";
        report_.stars = state.Stars();
        // The run goes on until the result panel is up, for its text.
        if (g.ResultShown()) {
            auto line = g.WinScreen->Find("Results/TimeNdSteps");
            if (line) report_.resultText = line->GetComponent<engine::Text>()->text;
            done_ = true;
        }
    }
    // After a loss the time limit no longer applies, so the restart can still happen; RunScript's
    // cap bounds that wait.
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
    WriteHelp(j, r.help);
    return engine::JsonText(j);
}

}  // namespace slipway
