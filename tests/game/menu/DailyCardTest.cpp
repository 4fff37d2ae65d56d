// DailyCardTest.cpp: the menu's card for today's level, in the shipped menu: what it says of
// the streak, and the road from it to today's level, won, and back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameControllerv2.h"
#include "game/gameplay/DirectionKeys.h"
#include "game/gameplay/Generation.h"
#include "game/level/CodedResults.h"
#include "game/level/DailyLevel.h"
#include "game/level/LevelsDBController.h"
#include "game/level/Solver.h"
#include "game/menu/DailyCardController.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"

namespace slipway {
namespace {

// Plays the shipped menu and game scenes with the calendar day fixed through an environment
// variable and the preferences held in memory. OpenMenu builds a new engine over the same
// preferences, so a test stores a streak or a kept level first, opens the menu, and then reads
// labels or taps the card. Time passes only through Seconds, frame by frame. The expected level
// comes from a separate call to LevelOfTheDay, and its code is compared with that of the level in
// play.
constexpr const char* kToday = "2026-05-12";

class DailyCard : public ::testing::Test {
protected:
    DailyCard() {
        setenv("SLIPWAY_TODAY", kToday, 1);
        LevelsDBController::SetDataFolder({});
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets");
    }
    // The engine goes first, while the resource root, the fixed day and the preferences it was
    // running with are still in place.
    ~DailyCard() override {
        engine.reset();
        engine::Resources::SetRoot(savedRoot_);
        unsetenv("SLIPWAY_TODAY");
    }
    void OpenMenu() {
        // Assigning a new engine would build it before destroying the old one; the reset keeps two
        // from existing at once and ends the old one before its data is replaced.
        engine.reset();
        data = LoadDesignerData();
        engine = std::make_unique<engine::Engine>(MakeBuildList(data));
        engine->LoadSceneNow("Menu");
        Seconds(0.2f);
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12, and 1/60 s gives exactly 1, even
        // if the float product falls just short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->Frame(1 / 60.f);
    }
    /// The text of the label named `name`, or of its child at `child`.
    std::string TextOf(const std::string& name, const std::string& child = "") {
        engine::Ref<engine::SceneObject> label = engine->FindByName(name);
        if (!child.empty()) label = label->Find(child);
        return label->GetComponent<engine::Text>()->text;
    }
    // The day n days from the fixed one; a negative n lies in the past.
    CalendarDate Day(int n) { return ParseCalendarDate(kToday).Plus(n); }

    // Declared before prefsInUse, which refers to it, and so destroyed after it.
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path savedRoot_;
};

TEST_F(DailyCard, SaysTheDateAndTheStreakAsStored) {
    OpenMenu();
    EXPECT_EQ(TextOf("DayTitle"), "Today \u00b7 12 May");
    EXPECT_EQ(TextOf("DayDetail"), "A new level every day");

    // lastDay counts from today. A last win yesterday (-1) leaves the streak open for today, one
    // today (0) shows it as won, and one two days ago (-2) has broken it, so the stored 9 is not
    // shown.
    const struct {
        int lastDay, count;
        const char* says;
    } cases[] = {
        {-1, 4, "Streak 4 \u00b7 play today"},
        {-1, 1, "Streak 1 \u00b7 play today"},
        {0, 5, "Won \u00b7 streak 5"},
        {-2, 9, "A new level every day"},  // a day was missed
    };
    for (const auto& c : cases) {
        prefs.SetString(DailyStreak::kDayKey, Day(c.lastDay).Text());
        prefs.SetInt(DailyStreak::kCountKey, c.count);
        OpenMenu();
        EXPECT_EQ(TextOf("DayDetail"), c.says) << c.lastDay << " " << c.count;
    }
}

TEST_F(DailyCard, OpensTodaysLevelOnTheBoardAndAWinCountsForTheStreak) {
    // A streak of 2 that ended yesterday: today's win has to make it 3.
    prefs.SetString(DailyStreak::kDayKey, Day(-1).Text());
    prefs.SetInt(DailyStreak::kCountKey, 2);
    OpenMenu();
    testing::Tap(*engine, testing::CentreOf(*engine, "DailyCard"));
    Seconds(0.5f);
    ASSERT_EQ(engine->activeScene()->name(), "Game");
    const DailyLevel today = LevelOfTheDay(Day(0));
    Generation& board = *engine->FindObjectOfType<Generation>();
    ASSERT_TRUE(board.haveMap);
    EXPECT_EQ(TextOf("LevelLabel"), "Today");
    ASSERT_TRUE(GameControllerv2::Instance->coded);
    EXPECT_EQ(GameControllerv2::Instance->coded->code, today.code);

    // The 3-star road, a key at a time.
    const Solver solver(today.level.board, today.level.spawn);
    for (Direction move : solver.FromStart().AtLeast(3).moves) {
        // Waits a frame at a time until the board takes input and the ball has arrived, since a
        // key pressed in mid-slide could be lost. The limit of 600 frames, 10 seconds, keeps a
        // ball that never arrives from hanging the test.
        for (int i = 0; i < 600 && !(board.canPlay && board.BallInTarget()); ++i) Seconds(1 / 60.f);
        engine->input().PressKey(KeyFor(move));
        // One frame runs with the key down, so that the game gets to see it before the release.
        Seconds(1 / 60.f);
        engine->input().ReleaseKey(KeyFor(move));
    }
    Seconds(3);
    EXPECT_EQ(engine->FindObjectOfType<Generation>()->State().outcome, Outcome::Won);
    EXPECT_EQ(CodedResults::BestStars(today.code), 3);
    EXPECT_EQ(DailyStreak::On(Day(0)), 3);
    EXPECT_FALSE(prefs.HasKey("LastSave")) << "the day's win is not the pack's progress";
    EXPECT_FALSE(board.PlayBtn->activeSelf()) << "the day's level has no next";

    engine->input().PressKey(engine::Key::Escape);
    Seconds(0.5f);
    ASSERT_EQ(engine->activeScene()->name(), "Menu");
    EXPECT_EQ(TextOf("DayDetail"), "Won \u00b7 streak 3");
}

TEST_F(DailyCard, TodaysLevelIsDrawnOnceADayAndADamagedKeptOneIsDrawnAgain) {
    // A kept level is stored as version, day and code, parted by spaces; this is the part that
    // must match today.
    const std::string stamp = engine::Application::version() + " " + kToday + " ";
    const DailyLevel today = LevelOfTheDay(Day(0));
    const auto openToday = [&] {
        OpenMenu();
        testing::Tap(*engine, testing::CentreOf(*engine, "DailyCard"));
        Seconds(0.5f);
        EXPECT_EQ(engine->activeScene()->name(), "Game");
        return GameControllerv2::Instance->coded->code;
    };
    EXPECT_EQ(openToday(), today.code);
    EXPECT_EQ(prefs.GetString(DailyCardController::kKeptKey), stamp + today.code);

    // Another day's, or another version's, kept level is not today's.
    const std::string yesterday = LevelOfTheDay(Day(-1)).code;
    // A kept level with the wrong day, one with the wrong version, and one with today's stamp but
    // a code cut to 20 characters. All three carry yesterday's code, so accepting one by mistake
    // would show up as a different level.
    for (const std::string& kept :
         {engine::Application::version() + " " + Day(-1).Text() + " " + yesterday,
          "0.0.0 " + std::string(kToday) + " " + yesterday, stamp + yesterday.substr(0, 20)}) {
        prefs.SetString(DailyCardController::kKeptKey, kept);
        engine::LogCapture log;
        EXPECT_EQ(openToday(), today.code) << kept;
        // The refused entry has also been overwritten, so the next opening finds today's level.
        EXPECT_EQ(prefs.GetString(DailyCardController::kKeptKey), stamp + today.code);
    }
    // What is kept for today is what is played: the game does not draw it again.
    prefs.SetString(DailyCardController::kKeptKey, stamp + yesterday);
    EXPECT_EQ(openToday(), yesterday);
}

}  // namespace
}  // namespace slipway
