// PlayHelp.cpp: the hint arrow, the dead-end notice, the pause and the step target, each frame.
#include "game/gameplay/PlayHelp.h"

#include <algorithm>
#include <string>

#include "engine/core/Announcer.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Generation.h"
#include "game/level/BoardWords.h"

namespace slipway {

namespace {
// How far beside the ball's cell centre the arrow's middle lies, and its size, in cells.
constexpr float kArrowReach = 0.86f, kArrowSize = 1.3f;
// The step count's width in its column, and how far before the middle it ends beside a target.
constexpr float kCountWidth = 200, kCountShort = 8;

float TurnOf(Direction d) {
    switch (d) {
        case Direction::Right: return 0;
        case Direction::Up: return 90;
        case Direction::Left: return 180;
        case Direction::Down: return -90;
    }
    return 0;
}

// A button that cannot be used now fades, its caption with it.
void ShowUsable(engine::Button& button, bool usable, float faded) {
    button.interactable = usable;
    if (auto caption = button.sceneObject().GetComponentInChildren<engine::Text>())
        caption->color.a = usable ? 1.0f : faded;
}

engine::Vec2 StepOf(Direction d) {
    switch (d) {
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Left: return {-1, 0};
        case Direction::Down: return {0, -1};
    }
    return {0, 0};
}
}  // namespace

void PlayHelp::AskHint() {
    // Kept while the search of a very large board goes on: the arrow shows once it is known.
    if (!gen->State().paused && gen->CanHint()) hintAt_ = gen->State();
}

void PlayHelp::TakeBack() { gen->Undo(); }

void PlayHelp::TogglePause() {
    if (gen->State().paused)
        gen->ContinueGame();
    else if (gen->canPlay)
        gen->StopGame();
    // Otherwise the level is over: nothing to pause.
}

void PlayHelp::OnFrame() {
    const BoardState& state = gen->State();
    const bool playing = state.outcome == Outcome::Playing && gen->haveMap;
    // The ball has come to rest in its cell while play runs: the help speaks of where it is.
    const bool resting = playing && !state.paused && gen->canPlay && gen->BallInTarget();
    pausedBanner->SetActive(state.paused);
    pauseCaption->text = state.paused ? "Resume" : "Pause";
    const bool deadEnd = resting && gen->DeadEnd();
    if (deadEnd && !deadEndNotice->activeSelf())
        engine::Announcer::Say("No way out from here: Undo or Replay.");
    deadEndNotice->SetActive(deadEnd);
    ShowUsable(*undoButton, gen->CanUndo(), fadedCaptionAlpha);
    ShowUsable(*hintButton, !state.paused && gen->CanHint(), fadedCaptionAlpha);
    DrawArrow(resting);
    DrawTarget();
}

void PlayHelp::DrawArrow(bool resting) {
    if (hintAt_ && !hintAt_->SamePosition(gen->State())) hintAt_.reset();
    const std::optional<Direction> move = gen->HintMove();
    const bool shown = hintAt_ && move && resting;
    if (shown && !hintArrow->activeSelf()) engine::Announcer::Say(HintWords(*move));
    hintArrow->SetActive(shown);
    if (!shown) return;
    const Cell ball = gen->State().ball;
    const engine::Vec2 size = gen->elementSize;
    const float cell = std::min(size.x, size.y);
    const engine::Vec2 centre = gen->ConvertToWorld(ball.col, ball.row);
    const engine::Vec2 step = StepOf(*move);
    engine::Transform& arrow = hintArrow->transform();
    arrow.SetPosition({centre.x + step.x * size.x * kArrowReach,
                       centre.y + step.y * size.y * kArrowReach, -1.5f});
    arrow.SetLocalScale({cell * kArrowSize, cell * kArrowSize, 1});
    arrow.SetEulerAngles({0, 0, TurnOf(*move)});
}

void PlayHelp::DrawTarget() {
    const int32_t target = gen->BestSteps();
    if (target == targetShown_) return;
    targetShown_ = target;
    // With a target the count ends just before the column's middle and "/ N" follows it, the
    // two about centred; without one the count stands alone in the middle.
    auto count = engine::RectTransform::Of(steps->sceneObject());
    const float y = count->anchoredPosition().y, height = count->size().y;
    if (target > 0) {
        steps->alignment = engine::TextAlignment::MiddleRight;
        count->SetCentered({kCountWidth / 2 - kCountShort, height},
                           {stepsColumn - (kCountWidth / 2 + kCountShort) / 2, y});
        stepsTarget->text = "/ " + std::to_string(target);
    } else {
        steps->alignment = engine::TextAlignment::MiddleCenter;
        count->SetCentered({kCountWidth, height}, {stepsColumn, y});
        stepsTarget->text.clear();
    }
}

}  // namespace slipway
