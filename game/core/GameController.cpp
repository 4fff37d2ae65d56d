// GameController.cpp: the two grades and the ShowWinScreen broadcast.
#include "game/core/GameController.h"

#include "game/core/Main.h"
#include "game/core/Models.h"

namespace slipway {

void GameController::OnNotification(GameEvents ev, const engine::Component*, const Payload& data) {
    if (ev == GameEvents::MapSucceed) {
        // Read in element order, so a bad element is reported before a missing later one.
        const int32_t start = data.Int(0), end = data.Int(1), steps = data.Int(2);
        OnMapSucceed(start, end, steps);
    } else if (ev == GameEvents::MapStarted) {
        OnMapStarted();
    }
}

void GameController::OnMapStarted() {
    CurrentMapModel& record = main()->models()->currentMapModel;
    record.coinsTaken = 0;
    record.result = 0;
}

void GameController::OnMapSucceed(int32_t start, int32_t end, int32_t steps) {
    engine::Ref<Main> m = main();
    CurrentMapModel& record = m->models()->currentMapModel;
    const int32_t coinGrade = RateMatchСoins(start, end);
    const int32_t stepGrade = RateMatchSteps(record.maxSteps, steps);
    record.coinsTaken = end;
    record.result = coinGrade;
    m->Notify(GameEvents::ShowWinScreen, this, Payload{coinGrade, stepGrade});
}

int32_t GameController::RateMatchСoins(int32_t start, int32_t end) {
    if (end == 0) return 3;
    if (start == end) return 0;
    if (start - end < start / 2) return 1;
    return 2;
}

int32_t GameController::RateMatchSteps(int32_t steps, int32_t stepsNeed) {
    if (steps == stepsNeed) return 3;
    if (steps == 0) return 0;
    // Our rule for the poor grade: more than twice the level's step target.
    if (stepsNeed > 2 * static_cast<int64_t>(steps)) return 1;
    return 2;
}

}  // namespace slipway
