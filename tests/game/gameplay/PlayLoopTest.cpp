// PlayLoopTest.cpp: the play loop: swipes and keys, steps, coins and the exit, deaths, labels,
// stars.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "game/core/GameControllerv2.h"
#include "game/core/Models.h"
#include "game/gameplay/ClockText.h"
#include "game/gameplay/ScriptedPlay.h"
#include "tests/support/game_fixture.h"

using namespace slipway;
using engine::Key;
using slipway::testing::GameFixture;

namespace {
Cell TargetOf(const Generation& gen) {
    return {static_cast<int32_t>(gen.ActivePosition.x), static_cast<int32_t>(gen.ActivePosition.y)};
}

// A plus-shaped room: the ball starts in the middle with room in every direction.
const char* kRoom =
    "#######\n"
    "#.....#\n"
    "#.....#\n"
    "#..o..#\n"
    "#.....#\n"
    "#.....#\n"
    "####E##\n";

void Swipe(GameFixture& game, engine::Vec2 from, engine::Vec2 to) {
    game.engine->input().TouchBegan(from);
    game.engine->Frame(1 / 60.f);
    game.engine->input().TouchEnded(to);
    game.engine->Frame(1 / 60.f);
}
}  // namespace

TEST(PlayLoop, TapMovesDownAndEqualSwipeLengthsCountAsVertical) {
    {
        GameFixture game({{kRoom}});
        game.Settle();
        engine::LogCapture log;
        Swipe(game, {300, 600}, {300, 600});  // a tap
        EXPECT_EQ(TargetOf(game.gen()), (Cell{5, 3}));
        EXPECT_EQ(log.Count("Verical is = -1"), 1);
    }
    {
        GameFixture game({{kRoom}});
        game.Settle();
        Swipe(game, {300, 600}, {380, 680});  // |dx| = |dy|, up and right
        EXPECT_EQ(TargetOf(game.gen()), (Cell{1, 3}));
    }
    {
        GameFixture game({{kRoom}});
        game.Settle();
        engine::LogCapture log;
        Swipe(game, {300, 600}, {200, 620});
        EXPECT_EQ(TargetOf(game.gen()), (Cell{3, 1}));
        EXPECT_EQ(log.Count("Horizontal is = -1"), 1);
    }
}

TEST(PlayLoop, ReleaseWithoutPressAndMovesWhileSlidingAreIgnored) {
    GameFixture game({{kRoom}});
    game.Settle();
    game.engine->input().TouchEnded({100, 100});
    game.Frames(1);
    EXPECT_EQ(game.gen().psteps, 0);
    game.Press(Key::Up);
    game.Press(Key::Left);  // the ball is still travelling: ignored, not counted
    EXPECT_EQ(game.gen().psteps, 1);
    EXPECT_EQ(TargetOf(game.gen()), (Cell{1, 3}));
}

TEST(PlayLoop, RequestOrderDownBeforeRightAndUpBeforeLeft) {
    GameFixture game({{kRoom}});
    game.Settle();
    game.engine->input().PressKey(Key::Right);
    game.Press(Key::Down);
    EXPECT_EQ(TargetOf(game.gen()), (Cell{5, 3}));
    game.Settle();
    game.engine->input().PressKey(Key::Left);
    game.Press(Key::Up);
    EXPECT_EQ(TargetOf(game.gen()), (Cell{1, 3}));
}

TEST(PlayLoop, MoveAgainstAWallCountsWithNoBumpAndNoSound) {
    GameFixture game(
        {{"#####\n"
          "#o..#\n"
          "#...#\n"
          "###E#\n"}});
    game.Settle();
    Generation& gen = game.gen();
    game.Press(Key::Up);
    EXPECT_EQ(gen.psteps, 1);
    EXPECT_EQ(TargetOf(gen), (Cell{1, 1}));
    EXPECT_FALSE(gen.moveSound->isPlaying());
    game.Frames(20);
    EXPECT_FALSE(gen.GetComponent<engine::Animation>()->IsPlaying());
    game.Press(Key::Right);
    EXPECT_TRUE(gen.moveSound->isPlaying());
    game.Frames(10);  // the bump comes 0.11 s after the move
    EXPECT_TRUE(gen.GetComponent<engine::Animation>()->IsPlaying("rightShaking"));
}

TEST(PlayLoop, TheExitKillsBeforeTheFirstCoinAndWinsAfterIt) {
    const char* level =
        "###E#\n"
        "#c.o#\n"
        "#####\n";
    {
        GameFixture game({{level}});
        game.Settle();
        game.Press(Key::Up);
        game.Settle();
        Generation& gen = game.gen();
        EXPECT_FALSE(gen.canPlay);
        EXPECT_FALSE(gen.Pers->GetChild(0)->activeSelf());  // lost
        game.Frames(40);  // the restart comes at 0.8 s: until then no result panel
        EXPECT_FALSE(gen.WinScreen->activeSelf());
    }
    {
        GameFixture game({{level}});
        game.Move(Key::Left);
        Generation& gen = game.gen();
        EXPECT_TRUE(gen.Rich);
        EXPECT_TRUE(gen.CoinHolder->GetChild(0)->GetChild(0)->activeSelf());
        game.Move(Key::Right);
        game.Press(Key::Up);
        EXPECT_FALSE(gen.canPlay);
        EXPECT_EQ(gen.stars, 3);
        game.Frames(95);
        EXPECT_TRUE(gen.WinScreen->activeSelf());
        EXPECT_TRUE(gen.Pers->GetChild(0)->activeSelf());
    }
}

TEST(PlayLoop, LossReportsTheAttemptAndRestartsAfterPointEightSeconds) {
    GameFixture game({{"#####\n"
                       "#o.x#\n"
                       "##E##\n"},
                      {"###\n#o#\n#E#\n"}},
                     0);
    game.Settle();
    engine::Ref<Generation> gen = game.engine->FindObjectOfType<Generation>();
    game.Press(Key::Right);
    game.Settle();
    ASSERT_FALSE(gen->canPlay);
    auto* models = game.engine->FindObjectOfType<Models>().Get();
    EXPECT_EQ(models->currentMapModel.coinsTaken, 0);
    game.Frames(40);
    EXPECT_TRUE(gen);  // not yet restarted
    game.Frames(12);
    EXPECT_FALSE(gen);  // the scene was loaded again
    EXPECT_EQ(game.gen().psteps, 0);
    EXPECT_EQ(game.gen().Map->size(), 3u);  // the same level
}

TEST(PlayLoop, LabelsStopAfterTheWinAndKeepTheCountFromBefore) {
    GameFixture game(
        {{"#####\n"
          "#o..#\n"
          "###E#\n"}});
    game.Move(Key::Right);
    game.Move(Key::Left);
    game.Move(Key::Right);
    Generation& gen = game.gen();
    game.Press(Key::Down);
    EXPECT_EQ(gen.psteps, 4);
    game.Frames(100);
    EXPECT_EQ(gen.Steps->text, "3");
    const std::string clock = gen.TimeText->text;
    game.Frames(30);
    EXPECT_EQ(gen.TimeText->text, clock);
    auto line = gen.WinScreen->Find("Results/TimeNdSteps")->GetComponent<engine::Text>();
    EXPECT_EQ(line->text, "Your time is " + clock + "s you made 3 steps");
    EXPECT_EQ(gen.WinScreen->Find("Results/Score")->GetComponent<engine::Text>()->text, "A");
}

TEST(PlayLoop, ClockTextDropsWholeMinutes) {
    const std::pair<float, const char*> cases[] = {
        {0, "00.00"}, {7.456f, "07.45"}, {61.5f, "01.50"}, {75.3f, "15.30"}, {59.9999f, "00.00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(FormatClock(seconds), text) << seconds;
}

TEST(PlayLoop, StarsByCoinsLeftAreShownAndRecorded) {
    // Three coins: one to the left of the ball, two to its right.
    const char* level =
        "#######\n"
        "#cocc.#\n"
        "#.#####\n"
        "#E#####\n";
    struct Case {
        std::vector<Key> keys;
        int stars;
    };
    const Case cases[] = {
        {{Key::Left, Key::Down}, 1},              // one taken, two left
        {{Key::Right, Key::Left, Key::Down}, 3},  // all three
    };
    for (const Case& c : cases) {
        GameFixture game({{level}});
        for (Key k : c.keys) game.Move(k);
        game.Frames(100);
        EXPECT_EQ(game.gen().stars, c.stars);
        EXPECT_TRUE(game.gen().WinScreen->activeSelf());
        EXPECT_EQ(game.data->progress->levels[0].stars, c.stars);
        EXPECT_TRUE(game.data->progress->levels[0].isComplete);
    }
}

TEST(PlayLoop, WinningTheLastLevelHidesTheNextLevelButton) {
    const char* level = "###\n#o#\n#E#\n";
    for (int index : {0, 1}) {
        GameFixture game({{level}, {level}}, index);
        game.Move(Key::Down);
        game.Frames(100);
        EXPECT_EQ(game.gen().PlayBtn->activeSelf(), index == 0) << index;
    }
}

TEST(PlayLoop, SameMovesSameOutcomeAtAnyFrameRate) {
    // The first move takes a coin at the end of a long slide; the winning slide passes the
    // second coin on its way out.
    const char* level =
        "#########\n"
        "#o......#\n"
        "#.#######\n"
        "#c..c...E\n"
        "#########\n";
    PlayScript script;
    script.moves = ParseMoveArgument("down,right");
    std::vector<PlayReport> reports;
    for (float fps : {30.0f, 60.0f, 144.0f, 3.0f}) {  // 3 fps: every frame a 1/3 s hitch
        GameFixture game({{level}});
        script.fps = fps;
        reports.push_back(RunScript(*game.engine, script, 1));
        EXPECT_EQ(reports.back().outcome, "won") << fps;
    }
    for (auto& r : reports) {
        EXPECT_EQ(r.steps, reports[0].steps);
        EXPECT_EQ(r.stars, reports[0].stars);
        EXPECT_EQ(r.coinsLeft, reports[0].coinsLeft);
    }
    EXPECT_EQ(reports[0].stars, 2);  // the far coin is taken on the way out: it does not count
}

TEST(PlayLoop, AFastSlideStillTakesACoinAndMeetsADeadlyCell) {
    const char* level =
        "###########\n"
        "#o.c.....x#\n"
        "##E########\n";
    for (float fps : {30.0f, 60.0f, 144.0f, 3.0f}) {
        GameFixture game({{level}});
        game.Settle(1 / fps);
        game.Press(Key::Right, 1 / fps);
        game.Settle(1 / fps, 200);
        EXPECT_EQ(game.gen().CoinG.size(), 0u) << fps;
        EXPECT_FALSE(game.gen().canPlay) << fps;  // lost on the deadly cell
    }
}

TEST(PlayLoop, TheGlideOntoTheSpawnVisitsNothing) {
    // The board's centre, where the ball starts its glide, holds a coin and a deadly cell lies
    // on the way to the spawn.
    GameFixture game(
        {{"#####\n"
          "#..o#\n"
          "#.xc#\n"
          "#...#\n"
          "##E##\n"}});
    game.Settle();
    EXPECT_TRUE(game.gen().canPlay);
    EXPECT_EQ(game.gen().CoinG.size(), 1u);
}

TEST(PlayLoop, ReturnOnTheResultPanelTakesTheNextLevelAndEscapeOpensTheMenu) {
    const char* level = "###\n#o#\n#E#\n";
    GameFixture game({{level}, {"####\n#o.E\n####\n"}});
    game.Move(Key::Down);
    game.Frames(100);
    ASSERT_TRUE(game.gen().WinScreen->activeSelf());
    game.Press(Key::Return);
    game.Frames(2);
    EXPECT_EQ(BetweenScenes::index, 2);
    EXPECT_EQ(game.gen().Map->at(1).size(), 4u);  // the second level's board
    game.Press(Key::Escape);
    game.Frames(1);
    EXPECT_EQ(game.engine->activeScene()->name(), "Menu");
}

// A touch that begins on a button is the button's: clicks never move the ball, and a tap on the
// board still does.
TEST(PlayLoop, PauseAndResumeClicksPauseWithoutMovingTheBall) {
    GameFixture game({{kRoom}});
    game.Settle();
    engine::LogCapture log;
    Generation& gen = game.gen();
    const Cell start = TargetOf(gen);

    game.Tap(game.CentreOf("PauseButton"));
    EXPECT_FALSE(gen.canPlay);
    game.Tap(game.CentreOf("PauseButton"));  // now it reads Resume
    EXPECT_TRUE(gen.canPlay);
    game.Frames(30);

    EXPECT_EQ(gen.psteps, 0);
    EXPECT_EQ(TargetOf(gen), start);
    EXPECT_EQ(log.Count("Verical is = "), 0);
    EXPECT_EQ(log.Count("Horizontal is = "), 0);
}

TEST(PlayLoop, ReplayAndMenuClicksAreNotSwipes) {
    for (const std::string button : {"ReplayButton", "MenuButton"}) {
        GameFixture game({{kRoom}});
        game.Settle();
        engine::LogCapture log;
        Generation& gen = game.gen();
        const Cell start = TargetOf(gen);
        game.Tap(game.CentreOf(button));
        // The old scene stays until the next frame: its ball has not moved.
        EXPECT_EQ(gen.psteps, 0) << button;
        EXPECT_EQ(TargetOf(gen), start) << button;
        EXPECT_EQ(log.Count("Verical is = "), 0) << button;
        game.Frames(1);
        EXPECT_EQ(game.engine->activeScene()->name(), button == "MenuButton" ? "Menu" : "Game");
    }
}

TEST(PlayLoop, ATapOnTheBoardBesideTheButtonsStillMovesTheBallDown) {
    GameFixture game({{kRoom}});
    game.Settle();
    const Cell start = TargetOf(game.gen());
    game.Tap(game.CentreOf("GameCanvas"));  // the middle of the screen: the board
    EXPECT_EQ(game.gen().psteps, 1);
    EXPECT_EQ(TargetOf(game.gen()), (Cell{5, start.col}));
}

TEST(PlayLoop, ADeadlyCellOrClosedExitReachedWhilePausedIsDecidedOnResume) {
    struct Case {
        const char* name;
        const char* level;
    };
    const Case cases[] = {
        {"deadly cell", "#######\n#o.c.x#\n##E####\n"},  // the coin is taken on the way
        {"closed exit", "#####\n#c..#\n#o..E\n#####\n"},
    };
    for (const Case& c : cases) {
        std::vector<size_t> coinsLeft;
        for (bool pause : {false, true}) {
            GameFixture game({{c.level}});
            game.Settle();
            Generation& gen = game.gen();
            game.Press(Key::Right);
            if (pause) {
                game.Tap(game.CentreOf("PauseButton"));  // a frame after the move, mid-slide
                ASSERT_FALSE(gen.canMove) << c.name << ": the ball should still be sliding";
                game.Frames(120);  // two seconds paused: the ball rests on the cell, alive
                EXPECT_TRUE(gen.Pers->GetChild(0)->activeSelf()) << c.name;
                game.Tap(game.CentreOf("PauseButton"));
                game.Frames(1);
            } else {
                game.Settle();
            }
            const std::string run = std::string(c.name) + (pause ? " with a pause" : "");
            EXPECT_FALSE(gen.canPlay) << run;
            EXPECT_FALSE(gen.Pers->GetChild(0)->activeSelf()) << run;
            coinsLeft.push_back(gen.CoinG.size());
        }
        EXPECT_EQ(coinsLeft[0], coinsLeft[1]) << c.name;
    }
}

TEST(PlayLoop, TheLastLevelOfTheTierHasNoNextLevelButtonWhateverTheRecordsHold) {
    // A save from a bigger pack: five records for a tier of two levels.
    const std::string save = LevelsDBController::ToJson(LevelsDB{{{1, true, false, 3},
                                                                  {2, true, false, 3},
                                                                  {3, true, false, 3},
                                                                  {4, false, false, 0},
                                                                  {5, false, true, 0}}});
    const char* level = "###\n#o#\n#E#\n";
    GameFixture game({{level}, {level}}, 1, save);
    game.Move(Key::Down);
    game.Frames(100);
    ASSERT_TRUE(game.gen().WinScreen->activeSelf());
    EXPECT_FALSE(game.gen().PlayBtn->activeSelf());
    game.Press(Key::Return);  // replays the level rather than opening one past the tier
    game.Frames(2);
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 1);
    EXPECT_TRUE(game.gen().haveMap);
}
