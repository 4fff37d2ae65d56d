// DailyLevel.cpp: the day's settings drawn from the date, then the generator's first proposal.
#include "game/level/DailyLevel.h"

#include <array>

#include "engine/core/Errors.h"
#include "game/level/LevelGenerator.h"
#include "game/level/SeededRandom.h"

namespace slipway {

namespace {

// The sizes of the pack's middle levels, wide x high (portrait: never wider than high).
constexpr std::array<std::array<int32_t, 2>, 7> kSizes = {
    {{8, 9}, {8, 10}, {9, 10}, {9, 11}, {10, 11}, {9, 12}, {10, 12}}};
// Tries with the next seed when a seed's attempts find nothing; none has needed more than a
// few (tests/game/level/DailyLevelTest.cpp walks two years).
constexpr int32_t kSeeds = 64;
// Seeds tried before a board gets fewer deadly cells (or coins).
constexpr int32_t kSeedsBeforeFewer = 8;
// Cells inside the border from which a board takes one more coin and deadly cell.
constexpr int32_t kRoomyInside = 60;
// Mixed into every seed, so that days do not share seeds with the designer's tool.
constexpr uint64_t kSalt = 0x5117'3A7D'A11E'0001ull;

}  // namespace

DailyLevel LevelOfTheDay(CalendarDate day) {
    const int64_t number = day.DayNumber();
    SeededRandom draws(static_cast<uint64_t>(number) ^ kSalt);
    GeneratorSettings settings;
    const auto [width, height] = kSizes[draws.Below(kSizes.size())];
    settings.width = width;
    settings.height = height;
    // As many coins and deadly cells as the pack's middle levels of that size hold.
    const bool roomy = (width - 2) * (height - 2) >= kRoomyInside;
    settings.coins = 4 + static_cast<int32_t>(draws.Below(3)) + (roomy ? 1 : 0);   // 4 to 7
    settings.deadly = 2 + static_cast<int32_t>(draws.Below(2)) + (roomy ? 1 : 0);  // 2 to 4
    settings.minSteps = 10;
    settings.maxSteps = 22;
    settings.difficulty = kDailyDifficulty;
    settings.difficultyMargin = kDailyHardest - kDailyDifficulty;
    settings.polish = 300;
    settings.attempts = 40;
    settings.sameInEveryBuild = true;
    // The sides in turn: four days in a row never share an exit, so no day repeats the days
    // around it.
    settings.exitSide = kDirections[((number % 4) + 4) % 4];
    for (int32_t tries = 0; tries < kSeeds; ++tries) {
        // A board too crowded for a good level: one deadly cell, or coin, fewer.
        if (tries > 0 && tries % kSeedsBeforeFewer == 0) {
            if (settings.deadly > 1)
                --settings.deadly;
            else if (settings.coins > 2)
                --settings.coins;
        }
        settings.seed = static_cast<uint32_t>(draws.Next());
        LevelGenerator generator(settings);
        if (const std::optional<GeneratedLevel> found = generator.Next()) {
            DailyLevel daily{
                day, {found->board, found->spawn, found->steps}, "", found->difficulty};
            daily.code = EncodeLevelCode(daily.level);
            return daily;
        }
    }
    throw engine::InvalidOperationError("no level was found for " + day.Text());
}

CodedPlay DailyPlay(const DailyLevel& daily, CalendarDate today) {
    return {daily.code, daily.day, daily.day == today};
}

std::string DailyLabel(CalendarDate day, CalendarDate today) {
    return day == today ? "Today" : "Daily";
}

}  // namespace slipway
