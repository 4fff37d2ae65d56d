// EditorSession.h: one level being made in the editor: its board and spawn, the edits with undo
// and redo, the live analysis, and saving it into an assets folder as the pack stores levels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/editor/EditedLevel.h"
#include "game/level/Board.h"
#include "game/level/LevelAnalysis.h"

namespace slipway {

/// What a press on a cell does.
enum class EditorTool {
    Cycle,   ///< road, wall, exit, coin, road again
    Spawn,   ///< the ball starts here
    Deadly,  ///< a deadly cell, or road again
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
    /// An existing level, saved back over tier entry `number`.
    static EditorSession Open(EditedLevel level, int32_t number);

    const EditedLevel& level() const { return level_; }
    const Board& board() const { return level_.board; }
    engine::GridPoint spawn() const { return level_.spawn; }
    int32_t width() const { return level_.width(); }
    int32_t height() const { return level_.height(); }
    int32_t CellAt(engine::GridPoint at) const { return level_.board.at(at.y).at(at.x); }
    /// The tier entry (from 1) a save writes over; none for a level not saved yet.
    std::optional<int32_t> levelNumber() const { return number_; }
    /// "Level 7", or "New level" before the first save.
    std::string Title() const;
    /// The name of this level's draft in the data folder: "level7", or "new-7x9" for a new
    /// level of the size it was opened with.
    const std::string& draftName() const { return draftName_; }

    EditorTool tool = EditorTool::Cycle;
    /// The draft of an earlier run has been offered (once a session, not after every try).
    bool draftOffered = false;
    /// The draft this run wrote for the level (its draftName() then), empty when none.
    std::string keptDraft;

    // Edits: each one that changes something is one undo step; all return whether they did.
    bool SetCell(engine::GridPoint at, int32_t code);
    bool PlaceSpawn(engine::GridPoint at);
    bool ToggleDeadly(engine::GridPoint at);
    /// Adds or removes columns and rows just inside the right and bottom border, so the border
    /// stays where it is; new cells are road. An exit on a border that shrinks moves with it,
    /// the ball leaves a cell that goes to the nearest road, and the message says what went.
    bool Resize(int32_t width, int32_t height);
    /// Puts a draft's level in place of this one, as one undo step.
    bool RestoreDraft(EditedLevel draft);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    /// The level differs from what its files hold (for a new level: from the empty board).
    bool HasUnsavedEdits() const { return level_ != saved_; }
    /// Counts every change of the level, so a watcher can tell one happened.
    uint64_t revision() const { return revision_; }

    /// The analysis of the level as it stands (made again after every edit).
    const LevelAnalysis& analysis() const { return analysis_; }
    /// Why the level cannot be saved or tried yet, in the author's words; empty when it can.
    std::vector<std::string> SaveProblems() const;
    /// The board can be played: it is sound and some move list wins it.
    bool CanTry() const { return analysis_.CanWin(); }

    /// The level file's text as a save writes it.
    std::string LevelText() const;
    /// Writes the level file and its tier entry (spawn, step target from the solver) into the
    /// assets folder, both or neither; a new level becomes the next entry, N + 1, with the file
    /// "levelN+1". Refused, with nothing written, while SaveProblems() has any or the board
    /// repeats another level of the tier. The message says how it went; a refusal is also a
    /// warning in the log.
    bool Save(const std::filesystem::path& assets);

    /// The last thing to tell the author (a refused edit, a save, what Undo did).
    const std::string& message() const { return message_; }
    void Say(std::string message) { message_ = std::move(message); }

private:
    EditorSession(EditedLevel level, std::optional<int32_t> number, std::string draftName);
    bool Apply(EditedLevel next);
    bool Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to, const char* what);
    void Changed();
    bool Refuse(std::string why);

    EditedLevel level_, saved_;
    std::optional<int32_t> number_;
    std::string draftName_;
    std::vector<EditedLevel> undo_, redo_;
    LevelAnalysis analysis_;
    std::string message_;
    uint64_t revision_ = 0;
};

}  // namespace slipway
