// ScriptedPlay.h: plays one level from a move list, frame by frame, and reports how it ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "game/level/Slide.h"

namespace slipway {

class Generation;

/// One entry of a move list: a move, or taking back the last slide.
struct ScriptMove {
    bool undo = false;
    Direction direction = Direction::Down;  ///< the move, when not an undo
    friend bool operator==(const ScriptMove&, const ScriptMove&) = default;
};

struct PlayScript {
    std::vector<ScriptMove> moves;
    float fps = 60;
    float maxSeconds = 20;  // of game time
};

/// What the reports tell of the help on a board.
struct BoardHelp {
    Cell ball;                      ///< the state's ball cell
    std::optional<Direction> hint;  ///< the hint's move; none when no win is left
    bool deadEnd = false;
    int32_t bestSteps = 0;  ///< the level's 3-star target
};

/// The help the board of `gen` gives now.
BoardHelp HelpOf(const Generation& gen);
/// Adds `ball` [x, y] (column and row from the top left), `hint` (a direction's name or
/// null), `deadEnd` and `bestSteps` to a report.
void WriteHelp(engine::Json& report, const BoardHelp& help);
/// What a script's report tells of the board it ends on: `steps`, `stars` and the help.
engine::Json BoardReportJson(const Generation& gen);

struct PlayReport {
    std::string outcome = "playing";  // "won", "lost" or "playing"
    int level = 0;
    int steps = 0, coinsStart = 0, coinsLeft = 0;
    std::optional<int> stars;
    std::string timeText, stepsText;
    std::optional<std::string> resultText, lastSave;
    bool saved = true;  // false when the preference store keeps nothing past this run
    BoardHelp help;
    int frames = 0;
    std::optional<engine::Json> coded;  // a level from a code: what is kept of it
};

/// "up,l,undo,down,z,r": long or short names, `undo` (or `z`) for an undo; an unknown name is
/// an engine::ArgumentError.
std::vector<ScriptMove> ParseMoveArgument(const std::string& text);

/// Drives the board of the loaded "Game" scene: each move is pressed as its arrow key, an undo
/// as Z, on the first frame at which play is running and the ball has entered its target cell.
class ScriptedPlayer {
public:
    ScriptedPlayer(engine::Engine& engine, PlayScript script, int level);
    /// Feeds this frame's key, if one is due. Call before each frame.
    void BeforeFrame();
    /// Notes how the level stands. Call after each frame.
    void AfterFrame();
    /// Won with the result panel shown, lost with the restart due, or out of time.
    bool Done() const { return done_; }
    const PlayReport& Report() const { return report_; }

private:
    engine::Engine& engine_;
    PlayScript script_;
    size_t next_ = 0;
    engine::Ref<Generation> gen_;
    bool lost_ = false;
    bool done_ = false;
    PlayReport report_;
};

/// True when the loaded scene holds a built board; a level whose file could not be read, or
/// whose board the game refuses, leaves the game scene without one.
bool BoardBuilt(engine::Engine& engine);

/// Runs frames of 1/fps until the script is done; returns the report.
PlayReport RunScript(engine::Engine& engine, const PlayScript& script, int level);

/// The report as one JSON object.
std::string ReportJson(const PlayReport& report);

}  // namespace slipway
