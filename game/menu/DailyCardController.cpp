// DailyCardController.cpp: the card's words and the road to today's level.
#include "game/menu/DailyCardController.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameControllerv2.h"
#include "game/level/CodedTier.h"
#include "game/util/FadeController.h"

namespace slipway {

// Shows the date and streak on a menu card and leads from a click into the level of the day. Open
// starts the fade and a routine; a frame later the routine gets the level from TodaysLevel, puts
// it in codedTier, hands the choice to the game controller and loads the scene. TodaysLevel looks
// in kept_ first, then in the stored preference, and draws a level only when neither serves.
void DailyCardController::OnStart() {
    Show(Today());
    engine::Ref<DailyCardController> me = self<DailyCardController>();
    GetComponent<engine::Button>()->onClick.AddListener([me] {
        if (me) me->Open();
    });
}

std::string DailyCardController::DetailText(CalendarDate today) {
    const int32_t streak = DailyStreak::On(today);
    // Tested before the streak, because a win today also leaves a streak and the next line would
    // still ask the player to play.
    if (DailyStreak::LastDay() == today) return "Won \u00b7 streak " + std::to_string(streak);
    if (streak > 0) return "Streak " + std::to_string(streak) + " \u00b7 play today";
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

DailyLevel DailyCardController::TodaysLevel(CalendarDate today) {
    if (const std::optional<DailyLevel> kept = kept_; kept && kept->day == today) return *kept;
    // The closing space ends the date, so what follows the stamp in the stored text is the bare
    // code.
    const std::string stamp = engine::Application::version() + " " + today.Text() + " ";
    const std::string stored = engine::PlayerPrefs::GetString(kKeptKey);
    DailyLevel daily;
    if (stored.starts_with(stamp)) {
        try {
            daily.level = ReadLevelCode(stored.substr(stamp.size()));
            daily.day = today;
            daily.code = EncodeLevelCode(daily.level);
        } catch (const LevelCodeError& error) {
            engine::Log::Warning(std::string("the kept level of the day is drawn again: ") +
                                 error.what());
            daily.code.clear();
        }
    }
    // Reached with an empty code when the stamp did not match or the kept code failed to read;
    // `daily` is then replaced whole, so nothing of a failed read stays.
    if (daily.code.empty()) {
        daily = LevelOfTheDay(today);
        engine::PlayerPrefs::SetString(kKeptKey, stamp + daily.code);
    }
    kept_ = daily;
    return daily;
}

engine::Routine DailyCardController::OpenAfterAFrame() {
    co_await engine::WaitFrame{};
    if (!codedTier)
        throw engine::NullReferenceError("the daily card has no tier to put its level in");
    // Read afresh rather than kept from OnStart, so a menu left open past midnight opens the new
    // day's level. One value serves the level, the play and the label, so they agree.
    const CalendarDate today = Today();
    const DailyLevel daily = TodaysLevel(today);
    PutInCodedTier(*codedTier, daily.level, "the level of " + today.Text());
    GameControllerv2::Instance->ChooseCoded(DailyPlay(daily, today), DailyLabel(today, today));
    engine().LoadScene("Game");
}

}  // namespace slipway
