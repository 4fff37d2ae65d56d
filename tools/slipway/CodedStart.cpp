// CodedStart.cpp: reading --code and --daily, and reporting what was kept.
#include "tools/slipway/CodedStart.h"

#include "game/core/GameControllerv2.h"
#include "game/level/CodedTier.h"
#include "game/level/DailyLevel.h"

namespace slipway {

std::optional<CodedStart> ReadCodedStart(const CommandLine& line) {
    if (line.code) {
        CodedStart start;
        start.level = ReadLevelCode(*line.code);
        // The key of its best is the code as the game writes it, however it was given.
        start.play.code = EncodeLevelCode(start.level);
        start.label = kSharedLabel;
        start.name = "the level of code " + start.play.code;
        return start;
    }
    if (line.daily) {
        const CalendarDate day = ParseCalendarDate(*line.daily);
        const CalendarDate today = Today();
        const DailyLevel daily = LevelOfTheDay(day);
        return CodedStart{daily.level, DailyPlay(daily, today), DailyLabel(day, today),
                          "the level of " + day.Text()};
    }
    return std::nullopt;
}

void StartWith(const CodedStart& start, DesignerData& data) {
    PutInCodedTier(*data.tiers.at(kCodedTier), start.level, start.name);
    data.startCoded = start.play;
    data.startLabel = start.label;
}

engine::Json CodedReport(const CodedPlay& play) {
    engine::Json report;
    report["code"] = play.code;
    report["best"] = CodedResults::BestStars(play.code);
    if (play.day) {
        report["day"] = play.day->Text();
        report["streak"] = DailyStreak::On(Today());
    }
    return report;
}

}  // namespace slipway
