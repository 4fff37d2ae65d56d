// EditorSession.h: one level being made in the editor: its board, ball and name, the edits with
// undo and redo, the live analysis, and its place in the pack (save, save as new, move, delete).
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

/// What a press (or a drag) on a cell does: paint one kind, in the palette's order (keys 1 to
/// 6), or turn the cell through the grid's own cycle (road, wall, exit, coin; key 7).
enum class EditorTool { Road, Wall, Coin, Deadly, Exit, Ball, Cycle };
inline constexpr int kEditorToolCount = 7;

/// The editor outlives its scene (a try in the game scene comes back to it), so everything an
/// author has done lives here. Edits that would make no sense are refused with a message before
/// anything changes; edits that leave the level unfinished are kept, and the analysis says what
/// is missing.
class EditorSession {
public:
    static constexpr int32_t kMinSide = 4;
    static constexpr int32_t kMaxSide = 12;
    /// The largest side of a hand-made board the editor opens: beyond it the cells are too small
    /// to draw and press.
    static constexpr int32_t kLargestOpened = 64;
    /// The longest name a level takes, in characters.
    static constexpr size_t kLongestName = 40;

    /// A new level `width` cells wide and `height` high: walls round the border, road inside,
    /// the ball in the top-left road cell. A size outside 4..12 is an engine::ArgumentError.
    static EditorSession New(int32_t width, int32_t height);
    /// An existing level, saved back over tier entry `number`. A board with no cells, rows of
    /// different lengths or a side over kLargestOpened is an engine::ArgumentError.
    static EditorSession Open(EditedLevel level, int32_t number);

    const EditedLevel& level() const { return level_; }
    const Board& board() const { return level_.board; }
    engine::GridPoint spawn() const { return level_.spawn; }
    int32_t width() const { return level_.width(); }
    int32_t height() const { return level_.height(); }
    int32_t CellAt(engine::GridPoint at) const { return level_.board.at(at.y).at(at.x); }
    bool OnBoard(engine::GridPoint at) const {
        return at.x >= 0 && at.y >= 0 && at.x < width() && at.y < height();
    }
    /// The tier entry (from 1) a save writes over; none for a level not saved yet.
    std::optional<int32_t> levelNumber() const { return number_; }
    /// The level's name, or "Level 7" when it has none; "New level" before the first save.
    std::string Title() const;
    /// The name of this level's draft in the data folder: "level7", or "new-7x9" for a new
    /// level of the size it was opened with.
    const std::string& draftName() const { return draftName_; }

    EditorTool tool = EditorTool::Wall;
    /// The draft of an earlier run has been offered (once a session, not after every try).
    bool draftOffered = false;
    /// The draft this run wrote for the level (its draftName() then), empty when none.
    std::string keptDraft;

    // Edits: each one that changes something is one undo step, except inside a stroke; all
    // return whether they changed the level.
    /// A press and the drag that follows it: every cell painted until EndStroke is one step.
    void BeginStroke();
    void EndStroke();
    /// Paints `at` with the kind of `kind` (any tool but Cycle). Refused, with the reason and
    /// nothing changed, where the kind cannot go: the exit inside the board, a wall, a coin or a
    /// deadly cell under the ball, the ball off plain road. The exit moves: the old one becomes
    /// wall.
    bool Paint(engine::GridPoint at, EditorTool kind);
    bool SetCell(engine::GridPoint at, int32_t code);
    bool PlaceSpawn(engine::GridPoint at);
    /// A deadly cell, or road again.
    bool ToggleDeadly(engine::GridPoint at);
    /// Gives the level a name (an empty one: "Level N" again). Refused for one longer than
    /// kLongestName characters or with control characters.
    bool Rename(const std::string& name);
    /// Adds or removes columns and rows just inside the right and bottom border, so the border
    /// stays where it is; new cells are road. An exit on a border that shrinks moves with it,
    /// the ball leaves a cell that goes to the nearest road, and the message says what went. A
    /// side outside 4..12 may still shrink one step at a time.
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

    /// The analysis of the level as it stands, made again when the level has changed.
    const LevelAnalysis& analysis() const;
    /// Why the level cannot be saved or tried yet, in the author's words; empty when it can.
    std::vector<std::string> SaveProblems() const { return SaveProblems(number_); }
    /// The board can be played: it is sound and some move list wins it.
    bool CanTry() const { return analysis().CanWin(); }
    /// The boards of the pack's levels, by number, for the live "same board" check.
    void KnowPack(const std::vector<std::optional<Board>>& boards);
    /// The other level of the pack with this board, or this board turned or mirrored, if one
    /// has it.
    std::optional<int32_t> SameBoardAs() const { return SameBoardAs(number_); }

    /// The level file's text as a save writes it.
    std::string LevelText() const;
    /// Writes the level file and its tier entry (spawn, step target from the solver) into the
    /// assets folder, both or neither; a new level becomes the next entry, N + 1, with the file
    /// "levelN+1". Refused, with nothing written, while SaveProblems() has any or the board
    /// repeats another level of the tier. The message says how it went; a refusal is also a
    /// warning in the log.
    bool Save(const std::filesystem::path& assets);
    /// The same, always as a new level after the last; the session goes on with that one.
    bool SaveAsNew(const std::filesystem::path& assets);
    /// Moves the saved level one place up (-1) or down (+1) in the tier: its file and entry
    /// change places with the neighbour's. Refused while there are unsaved edits.
    bool Move(const std::filesystem::path& assets, int32_t by);
    /// Takes the level out of the pack, entry and file, when it is the last one; the board stays
    /// in the editor as a new level. Refused while there are unsaved edits.
    bool DeleteFromPack(const std::filesystem::path& assets);

    /// The last thing to tell the author (a refused edit, a save, what Undo did).
    const std::string& message() const { return message_; }
    void Say(std::string message) { message_ = std::move(message); }

private:
    EditorSession(EditedLevel level, std::optional<int32_t> number, std::string draftName);
    bool Apply(EditedLevel next);
    bool Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to, const char* what);
    void Changed();
    bool Refuse(std::string why);
    bool Fail(const std::string& what, const std::exception& error);
    bool SaveAs(const std::filesystem::path& assets, std::optional<int32_t> number);
    /// The problems, and the level with this board, for the level saved as `as` (none: new).
    std::vector<std::string> SaveProblems(std::optional<int32_t> as) const;
    std::optional<int32_t> SameBoardAs(std::optional<int32_t> except) const;
    /// The level is now number `number` of the pack, as its files hold it.
    void BecomeSaved(int32_t number, const std::string& oldName);

    EditedLevel level_, saved_;
    std::optional<int32_t> number_;
    std::string draftName_;
    std::vector<EditedLevel> undo_, redo_;
    std::optional<EditedLevel> strokeStart_;  // the level before the stroke under way
    mutable LevelAnalysis analysis_;
    mutable uint64_t analysed_ = 0;  // the revision analysis_ was made for
    // The pack's boards, each as the least of its turns and mirrorings, and as they are.
    std::vector<std::optional<Board>> packBoards_, packCanonical_;
    std::string message_;
    uint64_t revision_ = 0;
};

}  // namespace slipway
