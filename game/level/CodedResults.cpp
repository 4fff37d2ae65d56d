// CodedResults.cpp: the best stars of coded levels and the streak of days, in the store.
#include "game/level/CodedResults.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace slipway {

std::string CodedResults::BestKey(const std::string& code) { return "SharedBest:" + code; }

int32_t CodedResults::BestStars(const std::string& code) {
    // A stored value out of 0 to 3 is damage, not a rating: it is read into range.
    return std::clamp(engine::PlayerPrefs::GetInt(BestKey(code)), 0, 3);
}

void CodedResults::RecordWin(const CodedPlay& play, int32_t stars) {
    if (stars > BestStars(play.code)) engine::PlayerPrefs::SetInt(BestKey(play.code), stars);
    if (play.day && play.countsForStreak) DailyStreak::Count(*play.day);
}

std::optional<CalendarDate> DailyStreak::LastDay() {
    if (!engine::PlayerPrefs::HasKey(kDayKey)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(kDayKey);
    try {
        return ParseCalendarDate(text);
    } catch (const engine::ArgumentError& error) {
        engine::Log::Warning(std::string("the stored streak's day is passed over: ") +
                             error.what());
        return std::nullopt;
    }
}

void DailyStreak::Count(CalendarDate day) {
    const std::optional<CalendarDate> last = LastDay();
    if (last && *last >= day) return;
    const int32_t stored = std::max(engine::PlayerPrefs::GetInt(kCountKey), 0);
    const int32_t count = last && last->Plus(1) == day ? stored + 1 : 1;
    // The count and its day go together, or neither does.
    engine::PlayerPrefs::Atomically([&] {
        engine::PlayerPrefs::SetInt(kCountKey, count);
        engine::PlayerPrefs::SetString(kDayKey, day.Text());
    });
}

int32_t DailyStreak::On(CalendarDate today) {
    const std::optional<CalendarDate> last = LastDay();
    if (!last || *last > today || last->Plus(1) < today) return 0;
    return std::max(engine::PlayerPrefs::GetInt(kCountKey), 0);
}

}  // namespace slipway
