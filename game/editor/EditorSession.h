// EditorSession.h: one level being made in the editor: its board and spawn, the edits with undo
// and redo, the live analysis, and saving it into an assets folder as the pack stores levels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/LevelAnalysis.h"

namespace slipway {

/// What a press on a cell does.
enum class EditorTool {
    Cycle,   ///< road, wall, exit, coin, road again
    Spawn,   ///< the ball starts here
    Deadly,  ///< a deadly cell, or road again
};

/// A board in file codes with the ball's start (x = column, y = row).
struct EditedLevel {
    Board board;
    engine::GridPoint spawn;
    bool operator==(const EditedLevel&) const = default;
};

/// The editor outlives its scene (a try in the game scene comes back to it), so everything an
/// author has done lives here. Edits that would make no sense are refused with a message; edits
/// that leave the level unfinished are kept, and the analysis says what is missing.
class EditorSession {
public:
    static constexpr int32_t kMinSide = 4;
    static constexpr int32_t kMaxSide = 12;

    /// A new level `width` cells wide and `height` high: walls round the border, road inside,
    /// the ball in the top-left road cell. A size outside 4..12 is an engine::ArgumentError.
    static EditorSession New(int32_t width, int32_t height);
    /// An existing level: its board, spawn and name, saved back over tier entry `number`.
    static EditorSession Open(EditedLevel level, std::string mapName, int32_t number);

    const EditedLevel& level() const { return level_; }
    const Board& board() const { return level_.board; }
    engine::GridPoint spawn() const { return level_.spawn; }
    int32_t width() const { return static_cast<int32_t>(level_.board[0].size()); }
    int32_t height() const { return static_cast<int32_t>(level_.board.size()); }
    int32_t CellAt(engine::GridPoint at) const { return level_.board.at(at.y).at(at.x); }
    /// The tier entry (from 1) a save writes over; none for a level not saved yet.
    std::optional<int32_t> levelNumber() const { return number_; }
    const std::string& mapName() const { return mapName_; }
    /// "Level 7", or "New level" before the first save.
    std::string Title() const;

    EditorTool tool = EditorTool::Cycle;

    // Edits: each one that changes something is one undo step; all return whether they did.
    bool SetCell(engine::GridPoint at, int32_t code);
    bool PlaceSpawn(engine::GridPoint at);
    bool ToggleDeadly(engine::GridPoint at);
    /// Adds or removes columns and rows just inside the right and bottom border, so the border
    /// and the exit on it stay where they are; new cells are road.
    bool Resize(int32_t width, int32_t height);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    /// The analysis of the level as it stands (made again after every edit).
    const LevelAnalysis& analysis() const { return analysis_; }
    /// Why the level cannot be saved or tried yet, in the author's words; empty when it can.
    std::vector<std::string> SaveProblems() const;
    /// The board can be played: it is sound and some move list wins it.
    bool CanTry() const { return analysis_.CanWin(); }

    /// The level file's text as a save writes it.
    std::string LevelText() const;
    /// Writes the level file and its tier entry (spawn, step target from the solver) into the
    /// assets folder, each file whole or not at all; a new level gets the next free file name
    /// and the next tier entry. Refused, with nothing written, while SaveProblems() has any or
    /// the board repeats another level of the tier. The message says how it went.
    bool Save(const std::filesystem::path& assets);

    /// The last thing to tell the author (a refused edit, a save, what Undo did).
    const std::string& message() const { return message_; }
    void Say(std::string message) { message_ = std::move(message); }

private:
    EditorSession(EditedLevel level, std::string mapName, std::optional<int32_t> number);
    bool Apply(EditedLevel next);
    bool Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to, const char* what);
    void Analyse();

    EditedLevel level_;
    std::string mapName_;
    std::optional<int32_t> number_;
    std::vector<EditedLevel> undo_, redo_;
    LevelAnalysis analysis_;
    std::string message_;
};

}  // namespace slipway
