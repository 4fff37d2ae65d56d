// SessionRecorderTest.cpp: a session's input written by the recorder and replayed by the
// script runner in a fresh game ends in the same scene, steps, stars and picture.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/platform/App.h"
#include "engine/replay/SceneScript.h"
#include "engine/replay/SessionRecorder.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/gameplay/Generation.h"
#include "game/util/ScriptStart.h"
#include "tests/support/game_fixture.h"
#include "tests/support/levels_run.h"
#include "tests/support/shipped_game.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using testing::ShippedGame;

/// What a session ended in.
struct End {
    std::string scene;
    // Both stay at -1 when the scene has no board, which tells that apart from a board on which
    // nothing has happened yet.
    int steps = -1, stars = -1;
    Level firstLevel;
    // Left empty when the screenshot cannot be saved, so a caller must check that before comparing
    // two pictures.
    std::string picture;  // the PNG of the last frame
    friend bool operator==(const End&, const End&) = default;
};

End EndOf(ShippedGame& game, const std::filesystem::path& shot) {
    End end;
    end.scene = game.engine->activeScene()->name();
    if (auto board = game.engine->FindObjectOfType<Generation>()) {
        end.steps = board->psteps;
        end.stars = board->stars;
    }
    // at() throws when the progress holds no levels, which fails the test instead of reading past
    // the end.
    end.firstLevel = game.data->progress->levels.at(0);
    if (engine::SaveScreenshot(*game.engine, shot.string()))
        end.picture = engine::testing::ReadFile(shot);
    return end;
}

/// A player's hand, fed to the input straight, as the window feeds it.
class Hand {
public:
    explicit Hand(engine::Engine& engine) : engine_(engine) {}
    // The step of 1/60 s matches the rate of 60 given to the recorder and the script runner. With
    // another step, the recorded waits would stand for a different number of frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(1 / 60.f);
    }
    engine::Vec2 CentreOf(const std::string& name) { return testing::CentreOf(engine_, name); }
    /// A drag by `way` in `moves` frames, with a second, later move in some frames, as a
    /// fast mouse gives them.
    void Drag(engine::Vec2 from, engine::Vec2 way, int moves) {
        // The press gets a frame of its own before the first move. A whole drag therefore takes 1
        // + moves + 2 frames, which the frame count in the replay test adds up.
        engine_.input().TouchBegan(from);
        Frames(1);
        for (int i = 1; i <= moves; ++i) {
            // The first move of a frame goes half a step, the second to the end of the step and a
            // little beside it. The odd fractions show whether coordinates survive being written
            // and read as text.
            engine_.input().TouchMoved(from + way * ((i - 0.5f) / moves));
            engine_.input().TouchMoved(from + way * (float(i) / moves) +
                                       engine::Vec2{0.37f, 0.11f});
            Frames(1);
        }
        // The release is at the exact end, without the offset of the last move, so its own
        // position has to be recorded too.
        engine_.input().TouchEnded(from + way);
        Frames(2);
    }

private:
    engine::Engine& engine_;
};

TEST(RecordedSession, ReplaysToTheSameSceneStepsStarsAndPicture) {
    engine::testing::TempFolder folder;
    const auto file = folder / "session.json";
    // Declared outside the block, since the played game and its recorder are gone before the fresh
    // game is made.
    End played;
    {
        ShippedGame game;
        engine::SessionRecorder recorder(file.string(), 60);
        game.engine->input().Watch(&recorder);
        Hand hand(*game.engine);
        hand.Frames(100);
        game.engine->input().PointerMoved({300.25f, 700.5f});  // a hover over the splash
        hand.Frames(40);
        // A flick on the first card: pressed and let go between two frames.
        const engine::Vec2 card = hand.CentreOf("Level1");
        // No frame passes between press and release, so the replay must deliver both within one
        // frame, in this order.
        game.engine->input().TouchBegan(card);
        game.engine->input().TouchEnded(card);
        hand.Frames(40);
        ASSERT_EQ(game.engine->activeScene()->name(), "Game");
        hand.Drag({360.3f, 500.7f}, {3, 310}, 5);  // up
        hand.Frames(30);
        game.engine->input().Scroll({0, 1});  // the wheel does nothing on the board
        // The key is held for three frames, so press and release are recorded as two steps with a
        // wait between them.
        game.engine->input().PressKey(engine::Key::Right);
        hand.Frames(3);
        game.engine->input().ReleaseKey(engine::Key::Right);
        hand.Frames(150);
        // The input holds a bare pointer to the recorder, which is destroyed before the game. It
        // is taken off here, before the recorder finishes and goes away.
        game.engine->input().Watch(nullptr);
        recorder.Finish();
        played = EndOf(game, folder / "played.png");
    }
    // These checks keep the comparison below from passing emptily: two sessions that both failed
    // early would also agree, with -1 steps and no picture.
    ASSERT_EQ(played.scene, "Game");
    ASSERT_EQ(played.steps, 2) << "the drag and the key both moved the ball";
    ASSERT_EQ(played.stars, 3);
    ASSERT_FALSE(played.picture.empty());

    ShippedGame fresh;
    const std::string text = engine::testing::ReadFile(file);
    const engine::SceneScriptReport report =
        engine::RunSceneScript(*fresh.engine, ParseGameScript(text, file.string()), 60, nullptr);
    ASSERT_FALSE(report.failedStep) << report.failure;
    // In order: the splash before and after the hover, the wait after the flick, the drag (1 + 5 +
    // 2), the pause after it, the held key and the final wait, 371 frames together.
    EXPECT_EQ(report.frames, 100 + 40 + 40 + 1 + 5 + 2 + 30 + 3 + 150) << text;
    const End replayed = EndOf(fresh, folder / "replayed.png");
    EXPECT_EQ(replayed.scene, played.scene);
    EXPECT_EQ(replayed.steps, played.steps);
    EXPECT_EQ(replayed.stars, played.stars);
    EXPECT_EQ(replayed.firstLevel, played.firstLevel);
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both PNG files byte by byte on
    // failure.
    EXPECT_TRUE(replayed.picture == played.picture) << "the last frames differ";
}

TEST(RecordedSession, TheFileIsAScriptAfterEveryInputAndAnUnwritableOneIsRefused) {
    engine::testing::TempFolder folder;
    const auto file = folder / "session.json";
    // An input with no engine around it is enough, since the recorder learns of frames through
    // EndFrame.
    engine::Input input;
    engine::SessionRecorder recorder(file.string(), 60);
    input.Watch(&recorder);
    // Reads the file again at every call while the recorder is still at work, so it counts only
    // what has already been written out.
    auto stepsOnDisc = [&] {
        return ParseGameScript(engine::testing::ReadFile(file), file.string()).size();
    };
    // The file parses as a list of no steps before any input has come.
    EXPECT_EQ(stepsOnDisc(), 0u);
    input.EndFrame();
    input.EndFrame();
    input.TouchBegan({10, 20});
    EXPECT_EQ(stepsOnDisc(), 2u) << "the wait of two frames, then the press";
    input.TouchMoved({11, 20});
    input.TouchMoved({12, 20});
    // Of the two moves in this frame only the one to x = 12 is kept. With the wait, the press and
    // the new wait that makes four steps.
    input.EndFrame();
    EXPECT_EQ(stepsOnDisc(), 4u) << "only the frame's last move, and the frame since it";
    input.PressKey(engine::Key::Escape);
    const std::vector<engine::ScriptStep> steps =
        ParseGameScript(engine::testing::ReadFile(file), file.string());
    ASSERT_EQ(steps.size(), 5u);
    // Waits are stored in seconds, so multiplying by the recorder's rate of 60 gives the frames
    // back.
    EXPECT_DOUBLE_EQ(steps[0].seconds * 60, 2);
    EXPECT_EQ(steps[2].kind, engine::ScriptStep::Kind::Move);
    // A script holds canvas coordinates. They are converted back to the screen before being
    // compared with what was fed in.
    const engine::Vec2 moved = engine::ScriptCanvasToScreen(steps[2].x, steps[2].y);
    EXPECT_EQ(moved.x, 12);
    EXPECT_EQ(moved.y, 20);
    EXPECT_DOUBLE_EQ(steps[3].seconds * 60, 1);
    EXPECT_EQ(steps[4].kind, engine::ScriptStep::Kind::KeyDown);
    input.Watch(nullptr);

    // A missing folder is an error. The recorder does not create it.
    EXPECT_THROW(engine::SessionRecorder((folder / "missing/session.json").string(), 60),
                 engine::ArgumentError);
    // An earlier session is written over; any other file (the store, a level) is left alone.
    engine::testing::WriteFile(folder / "earlier.json", "[\n  {\"wait\": 1}\n]\n");
    EXPECT_NO_THROW(engine::SessionRecorder((folder / "earlier.json").string(), 60));
    engine::testing::WriteFile(folder / "tier0.json", "{\"levels\":[]}");
    EXPECT_THROW(engine::SessionRecorder((folder / "tier0.json").string(), 60),
                 engine::ArgumentError);
    // The refusal must come before anything is written or cut short: an exception thrown after the
    // file was emptied would still have lost it.
    EXPECT_EQ(engine::testing::ReadFile(folder / "tier0.json"), "{\"levels\":[]}");
}

TEST(RecordedSession, ADiscThatFillsUpLeavesAScriptOfTheStepsWrittenBeforeIt) {
    engine::testing::TempFolder folder;
    const auto file = folder / "session.json";
    constexpr rlim_t kRoom = 2048;
    // In a child: the limit on file size stands in for a full disc, and must not touch the
    // test's own files.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process, and the child would die at the first write past
        // the limit.
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit room{kRoom, kRoom};
        setrlimit(RLIMIT_FSIZE, &room);
        engine::Input input;
        engine::SessionRecorder recorder(file.string(), 60);
        input.Watch(&recorder);
        // 400 key steps, of some 20 characters each before the waits are counted, come to several
        // times the 2048 bytes, so the limit is reached long before the loop ends.
        for (int i = 0; i < 200; ++i) {
            input.PressKey(engine::Key::Left);
            input.EndFrame();
            input.ReleaseKey(engine::Key::Left);
            input.EndFrame();
        }
        input.Watch(nullptr);
        // Leaves without running the test program's own clean-up, which belongs to the parent. The
        // child makes no checks itself: it is judged by its exit code and by the file.
        _exit(0);
    }
    int status = 0;
    // Waits until the child has ended, so the file is read only after the last write to it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string text = engine::testing::ReadFile(file);
    EXPECT_LE(text.size(), kRoom);
    std::vector<engine::ScriptStep> steps;
    // The file must still be a whole list, so a step that did not fit may not leave half a line
    // behind.
    ASSERT_NO_THROW(steps = ParseGameScript(text, file.string())) << text;
    // Guards against passing with a file that was merely emptied, which would parse as well.
    ASSERT_GT(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, engine::ScriptStep::Kind::KeyDown);
}

TEST(RecordedSession, TheStartComesFirstAndTheWaitSinceTheLastInputIsOnDiscEveryFrame) {
    // A session killed between two inputs must still replay to its last frame: nothing but the
    // recorder's own writes may be relied on, so the file is read while it is still open.
    engine::testing::TempFolder folder;
    const auto file = folder / "session.json";
    engine::Input input;
    engine::SessionRecorder recorder(file.string(), 60);
    // Called before the recorder watches the input, so that no input step can come ahead of the
    // start.
    recorder.RecordStart(ScriptStartStep({.scene = "Game", .level = 5, .newLevel = std::nullopt}));
    input.Watch(&recorder);
    auto onDisc = [&] { return ParseGameScript(engine::testing::ReadFile(file), file.string()); };
    input.PressKey(engine::Key::Up);
    for (int frames = 1; frames <= 3; ++frames) {
        // 1/60 s and 2/60 s: the second is a digit shorter, and the file must not keep the
        // first one's last digit.
        input.EndFrame();
        const std::vector<engine::ScriptStep> steps = onDisc();
        // Start, key press and one wait, after each of the three frames: the wait grows in place
        // from 1/60 to 3/60 s.
        ASSERT_EQ(steps.size(), 3u) << "the wait is replaced, not added";
        EXPECT_EQ(steps[0].kind, engine::ScriptStep::Kind::Start);
        EXPECT_EQ(ReadScriptStart(steps[0]).scene, "Game");
        EXPECT_EQ(ReadScriptStart(steps[0]).level, 5);
        EXPECT_EQ(steps[1].kind, engine::ScriptStep::Kind::KeyDown);
        EXPECT_EQ(steps[2].kind, engine::ScriptStep::Kind::Wait);
        EXPECT_DOUBLE_EQ(steps[2].seconds * 60, frames);
    }
    input.ReleaseKey(engine::Key::Up);
    const std::vector<engine::ScriptStep> steps = onDisc();
    // The next input settles the wait at its three frames, and the new step goes after it.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_DOUBLE_EQ(steps[2].seconds * 60, 3);
    EXPECT_EQ(steps[3].kind, engine::ScriptStep::Kind::KeyUp);
    input.Watch(nullptr);
}

TEST(RecordedSession, AStartStepOpensTheGameAsItsCommandLineWould) {
    // The same first picture from the script alone as from the command line it was recorded
    // with; the editor keeps its preferences in memory either way, so no store is made.
    engine::testing::TempFolder folder;
    const struct {
        const char* start;
        const char* commandLine;
        bool storeMade;
    } cases[] = {
        {R"({"scene": "Game", "level": 5})", "--level 5", true},
        {R"({"scene": "Editor", "level": 12})", "edit --level 12", false},
        {R"({"scene": "Editor", "new": [6, 5]})", "edit --new 6x5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const auto script = folder / "script.json";
        // Puts together a list of two steps, the start and a wait of half a second.
        engine::testing::WriteFile(
            script, std::string(R"([{"start": )") + c.start + R"(}, {"wait": 0.5}])");
        // The first case leaves a store behind. Without this, the check that the editor makes none
        // would find that file.
        std::filesystem::remove_all(folder / "data");
        const auto replay =
            testing::RunProgram("slipway", "--headless --script " + script.string() +
                                               " --screenshot " + (folder / "replay.png").string() +
                                               " --data-dir " + (folder / "data").string());
        // Both pictures are written under the same names in every case, so a run that failed must
        // stop the test here, or the pictures of the case before could be compared instead.
        ASSERT_EQ(replay.code, 0) << replay.out;
        EXPECT_EQ(std::filesystem::exists(folder / "data/prefs.sqlite3"), c.storeMade);
        // 30 frames are the script's 0.5 s at 60 frames a second, so both pictures are taken at
        // the same moment. This run has a data folder of its own and does not start from what the
        // replay stored.
        const auto direct = testing::RunProgram(
            "slipway", std::string(c.commandLine) + " --headless --frames 30 --screenshot " +
                           (folder / "direct.png").string() + " --data-dir " +
                           (folder / "data2").string());
        ASSERT_EQ(direct.code, 0) << direct.out;
        EXPECT_TRUE(engine::testing::ReadFile(folder / "replay.png") ==
                    engine::testing::ReadFile(folder / "direct.png"));
    }
}

TEST(RecordedSession, EveryStepReadsBackAsItWasWritten) {
    // Numbers must come back digit for digit: 0.016666666666666666 is 1/60 as a double, and
    // 1279.9000244140625 is the exact value of the float nearest to 1279.9. Points outside the
    // screen, negative ones and escaped quotes are kept as they are.
    const char* lines[] = {R"({"start": {"scene": "Game", "level": 5}})",
                           R"({"start": {"scene": "Editor", "new": [7, 9]}})",
                           R"({"wait": 0.016666666666666666})",
                           R"({"tap": "MenuCanvas/Levels/Container/Level1"})",
                           R"({"tapAt": [197, 408]})",
                           R"({"key": "escape"})",
                           R"({"swipe": "left"})",
                           R"({"screenshot": "a \"b\".png"})",
                           R"({"press": [0.1, 1279.9000244140625]})",
                           R"({"move": [-20.5, 1300]})",
                           R"({"release": [720, 0]})",
                           R"({"point": [3, 4]})",
                           R"({"keyDown": "up"})",
                           R"({"keyUp": "return"})",
                           R"({"scroll": [0, -2]})",
                           R"({"keyDown": "ctrl"})",
                           R"({"key": "7"})",
                           R"({"key": "tab"})",
                           R"({"key": "backtab"})",
                           R"({"rightPress": [10, 20.5]})",
                           R"({"rightRelease": [11, 21]})",
                           R"({"type": "Hä \"b\""})",
                           R"({"close": "window"})"};
    for (const char* line : lines) {
        // The parser takes a list of steps, so the single step is wrapped in brackets.
        const auto steps = ParseGameScript(std::string("[") + line + "]", "line");
        ASSERT_EQ(steps.size(), 1u) << line;
        // Compared as text, so the order of the keys and the spacing count as well as the values.
        EXPECT_EQ(engine::ScriptStepJson(steps[0]), line);
    }
}

TEST(RecordedSession, TheEditorsInputIsWrittenAsItCame) {
    engine::testing::TempFolder folder;
    const auto file = folder / "session.json";
    {
        engine::Input input;
        engine::SessionRecorder recorder(file.string(), 60);
        input.Watch(&recorder);
        // No frame ends between these three inputs, so no wait may appear between their steps and
        // only their order tells them apart.
        input.PressKey(engine::Key::Control);
        input.PressKey(engine::Key::Z);
        input.SecondaryPressed({100, 200});
        input.EndFrame();
        input.SecondaryReleased({100, 200});
        input.TypeText("Harbour");
        input.AskedToQuit();
        recorder.Finish();
    }
    const auto steps = ParseGameScript(engine::testing::ReadFile(file), file.string());
    using K = engine::ScriptStep::Kind;
    std::vector<K> kinds;
    for (const engine::ScriptStep& step : steps) kinds.push_back(step.kind);
    // The single EndFrame gives the single wait. The release, the text and the request to close
    // share the next frame and follow it directly.
    EXPECT_EQ(kinds, (std::vector<K>{K::KeyDown, K::KeyDown, K::RightPress, K::Wait,
                                     K::RightRelease, K::Type, K::Close}));
    EXPECT_EQ(steps[1].key, engine::Key::Z);
    EXPECT_EQ(steps[5].text, "Harbour");
}

TEST(RecordedSession, APipeOrADeviceIsRefusedAtOnceAsTheSessionFile) {
    // The file is rewritten in place every frame. A pipe is refused before it is opened (an
    // open waits for its other end, even with a reader there it would be read first).
    engine::testing::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {(folder / "pipe").string(), std::string("/dev/full")}) {
        // The reader in the background lets an open of the pipe succeed, so the refusal cannot
        // come from a failed open. The time limit ends a run that hangs, which then gives another
        // exit code than 2.
        const auto run = testing::RunCommand("(timeout 5 cat " + (folder / "pipe").string() +
                                             " >/dev/null &); timeout 20 " SLIPWAY_BINARY_DIR
                                             "/slipway --record " +
                                             path + " --data-dir " + (folder / "data").string());
        EXPECT_EQ(run.code, 2) << path << ": " << run.out;
        EXPECT_EQ(run.out, "slipway: --record: '" + path +
                               "' is not a regular file; a session is written to a file\n");
    }
}

TEST(ScriptFile, IsReadUpTo16MiBWhereverItComesFrom) {
    // A device or a pipe has no size to look at first: the cap holds while it is read.
    engine::testing::TempFolder folder;
    // The time limit matters for the device, which never reports an end: a reader without a cap
    // would go on until it is stopped.
    const std::string slipway = "timeout 20 " SLIPWAY_BINARY_DIR "/slipway --headless --data-dir " +
                                (folder / "data").string() + " --script ";
    const std::string tooLarge = "holds more than 16 MiB; a text file the game reads is at most";
    const struct {
        const char* what;
        // 17,000,000 bytes are a little more than 16 * 1,048,576 = 16,777,216. They are turned
        // into spaces, which JSON allows between values, so the size is what the message has to
        // name.
        std::string command;
        int code;
        std::string says;
    } cases[] = {
        {"a device that never ends", slipway + "/dev/zero", 2, tooLarge},
        {"a pipe of 17 MiB",
         "head -c 17000000 /dev/zero | tr '\\0' ' ' | " + slipway + "/dev/stdin", 2, tooLarge},
        {"a short script from a pipe",
         "echo '[{\"wait\": 0.1}]' | " + slipway + "/dev/stdin --report", 0,
         R"("errors":[],"failedStep":null)"},
    };
    for (const auto& c : cases) {
        // The exit code of a pipeline is that of its last command, here the game's and not that of
        // the command feeding it.
        const auto run = testing::RunCommand(c.command);
        EXPECT_EQ(run.code, c.code) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << ": " << run.out;
    }
}

TEST(ScriptReport, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // Errors quote the damaged text they met, bytes and all; the report stays one JSON object.
    engine::testing::TempFolder folder;
    // The menu reads a card's level file when its picture is due, 0.1 s after it opens.
    engine::testing::WriteFile(folder / "wait.json", R"([{"wait": 0.3}])");
    // The level is damaged in a copy, so the fixtures that other tests may read stay as they are.
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/play-assets", assets,
                          std::filesystem::copy_options::recursive);
    // The byte 0xFF occurs nowhere in valid UTF-8, so quoting this name in an error brings text
    // into the report that JSON cannot hold as it stands.
    engine::testing::WriteFile(assets / "Data/StreamingAssets/JSONMaps/level1.json",
                               "{\"MapName\":\"\xff\",\"Columns\":4,\"Rows\":1,\"Version\":\"1\","
                               "\"Values\":[1,1,1,1]}");
    std::filesystem::create_directories(folder / "damaged-save");
    engine::SqlitePreferenceStore::Open(folder / "damaged-save/prefs.sqlite3")
        ->SetString("LastSave", "{\"levels\":[],\"\xff\":1}");
    const struct {
        const char* what;
        std::string args;
        // A word the error must contain, so that it is known to be about the damaged file or entry
        // and not about something else.
        const char* names;
    } cases[] = {
        {"a level name",
         "--script " + (folder / "wait.json").string() + " --assets " + assets.string() +
             " --data-dir " + (folder / "data").string(),
         "level1"},
        {"a stored save",
         "--script " + (folder / "wait.json").string() + " --data-dir " +
             (folder / "damaged-save").string(),
         "LastSave"},
    };
    for (const auto& c : cases) {
        const auto run = testing::RunProgram("slipway", "--headless --report " + c.args);
        ASSERT_EQ(run.code, 0) << c.what << ": " << run.out;
        // Other output may come before the report, so parsing starts at its first key. If the
        // report is absent, find gives npos and substr throws, which fails the test.
        const engine::Json report = engine::ParseJson(run.out.substr(run.out.find("{\"scene\"")));
        ASSERT_EQ(report["errors"].size(), 1u) << c.what << ": " << run.out;
        const std::string error = report["errors"][0];
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        // The three bytes EF BF BD are U+FFFD in UTF-8, put where the bad byte was.
        EXPECT_NE(error.find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD: " << error;
    }
}

}  // namespace
}  // namespace slipway
