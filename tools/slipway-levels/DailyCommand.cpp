// DailyCommand.cpp: `slipway-levels daily YYYY-MM-DD`: the code of the day's level.
#include <ostream>

#include "game/level/DailyLevel.h"
#include "tools/slipway-levels/Commands.h"

namespace slipway {

int RunDaily(const DailyOptions& options, std::ostream& out) {
    const CalendarDate first = ParseCalendarDate(options.date);
    for (int32_t i = 0; i < options.days; ++i) out << LevelOfTheDay(first.Plus(i)).code << "\n";
    return 0;
}

}  // namespace slipway
