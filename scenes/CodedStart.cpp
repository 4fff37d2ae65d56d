// CodedStart.cpp: the coded level a game starts on, put where the game scene finds it.
#include "scenes/CodedStart.h"

#include "game/core/GameControllerv2.h"
#include "game/level/CodedTier.h"
#include "game/level/DailyLevel.h"

namespace slipway {

CodedStart StartFromCode(std::string_view code) {
    CodedStart start;
    start.level = ReadLevelCode(code);
    // The key of its best is the code as the game writes it, however it was given.
    start.play.code = EncodeLevelCode(start.level);
    start.label = kSharedLabel;
    start.name = "the level of code " + start.play.code;
    return start;
}

CodedStart StartFromDay(CalendarDate day, CalendarDate today) {
    const DailyLevel daily = LevelOfTheDay(day);
    return {daily.level, DailyPlay(daily, today), DailyLabel(day, today),
            "the level of " + day.Text()};
}

void StartWith(const CodedStart& start, DesignerData& data) {
    PutInCodedTier(*data.tiers.at(kCodedTier), start.level, start.name);
    data.startCoded = start.play;
    data.startLabel = start.label;
}

}  // namespace slipway
