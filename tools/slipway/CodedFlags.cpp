// CodedFlags.cpp: reading --code and --daily, and reporting what was kept.
#include "tools/slipway/CodedFlags.h"

namespace slipway {

std::optional<CodedStart> ReadCodedStart(const CommandLine& line) {
    // A code comes first: when both are set, the day's text is never parsed, so a bad date there
    // raises no error.
    if (line.code) return StartFromCode(*line.code);
    if (line.daily) return StartFromDay(ParseCalendarDate(*line.daily), Today());
    return std::nullopt;
}

engine::Json CodedReport(const CodedPlay& play) {
    engine::Json report;
    report["code"] = play.code;
    report["best"] = CodedResults::BestStars(play.code);
    if (play.day) {
        report["day"] = play.day->Text();
        // Counted as of today, even when the level played belongs to an earlier day.
        report["streak"] = DailyStreak::On(Today());
    }
    return report;
}

}  // namespace slipway
