// DailyCardController.cpp: the card's words and the road to today's level.
#include "game/menu/DailyCardController.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "game/core/GameControllerv2.h"
#include "game/level/CodedTier.h"
#include "game/util/FadeController.h"

namespace slipway {

void DailyCardController::OnStart() {
    Show(Today());
    engine::Ref<DailyCardController> me = self<DailyCardController>();
    GetComponent<engine::Button>()->onClick.AddListener([me] {
        if (me) me->Open();
    });
}

std::string DailyCardController::DetailText(CalendarDate today) {
    const int32_t streak = DailyStreak::On(today);
    const std::string days = std::to_string(streak) + (streak == 1 ? " day" : " days");
    if (DailyStreak::LastDay() == today) return "Won today \u00b7 streak " + days;
    if (streak > 0) return "Streak " + days + " \u00b7 play to keep it";
    return "A new level every day";
}

void DailyCardController::Show(CalendarDate today) {
    title->text = "Today \u00b7 " + today.DayAndMonth();
    detail->text = DetailText(today);
}

void DailyCardController::Open() {
    FadeController::Instance->FadeIn();
    GetComponent<engine::Button>()->interactable = false;  // one press opens it once
    // The fade's first frame shows before the level is drawn.
    StartRoutine(OpenAfterAFrame());
}

engine::Routine DailyCardController::OpenAfterAFrame() {
    co_await engine::WaitFrame{};
    if (!codedTier)
        throw engine::NullReferenceError("the daily card has no tier to put its level in");
    const CalendarDate today = Today();
    std::optional<DailyLevel> daily = kept_;
    if (!daily || daily->day != today) {
        daily = LevelOfTheDay(today);
        kept_ = daily;
    }
    PutInCodedTier(*codedTier, daily->level, "the level of " + today.Text());
    GameControllerv2::Instance->ChooseCoded(DailyPlay(*daily, today), DailyLabel(today, today));
    engine().LoadScene("Game");
}

}  // namespace slipway
