// EditorSession.cpp: edits, strokes, undo and redo, the author's messages, and the level's place
// in the pack.
#include "game/editor/EditorSession.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/editor/EditorWords.h"
#include "game/editor/LevelPack.h"
#include "game/level/BoardSymmetry.h"
#include "game/level/LevelFileText.h"

namespace slipway {
namespace {

// Where a column or row of the old board goes: the last stays last, the others keep their place
// while there is room; none for one that a shrink takes away.
std::optional<int32_t> PlaceAfterResize(int32_t i, int32_t oldSize, int32_t newSize) {
    // Tested first so that the border moves outwards when the board grows. From 6 to 8, index 5
    // goes to 7 and 0 to 4 stay; from 8 to 6, index 7 goes to 5, 0 to 4 stay, and 5 and 6 have no
    // place.
    if (i == oldSize - 1) return newSize - 1;
    if (i < newSize - 1) return i;
    return std::nullopt;
}

// The road cell nearest `from` (by steps along rows and columns, then top to bottom, left to
// right); none on a board without road.
std::optional<engine::GridPoint> NearestRoad(const Board& board, engine::GridPoint from) {
    std::optional<engine::GridPoint> best;
    int32_t bestDistance = 0;
    for (int32_t y = 0; y < static_cast<int32_t>(board.size()); ++y)
        for (int32_t x = 0; x < static_cast<int32_t>(board[y].size()); ++x) {
            if (board[y][x] != Road) continue;
            const int32_t distance = std::abs(x - from.x) + std::abs(y - from.y);
            // The strict comparison keeps the cell found first when two are equally near, which
            // gives the order top to bottom, then left to right.
            if (!best || distance < bestDistance)
                best = engine::GridPoint{x, y}, bestDistance = distance;
        }
    return best;
}

// Walls round the border, road inside.
Board EmptyBoard(int32_t width, int32_t height) {
    Board board(height, BoardRow(width, Wall));
    // The bounds leave out the first and last row and column: a 4 x 4 board gets a 2 x 2 road
    // area.
    for (int32_t r = 1; r + 1 < height; ++r)
        for (int32_t c = 1; c + 1 < width; ++c) board[r][c] = Road;
    return board;
}

bool KnownCode(int32_t code) {
    return code == Road || code == Wall || code == Exit || code == Coin || code == kDeadlyCode;
}

// A side may take any size from 4 to 12, or stay; a larger hand-made one shrinks step by step.
bool SideAllowed(int32_t side, int32_t old) {
    // A side that stays is accepted whatever its size, so one side of an oversized board can
    // change alone. From 15, a side may go to 14 but not to 16.
    if (side == old) return true;
    if (side < EditorSession::kMinSide) return false;
    return side <= EditorSession::kMaxSide || side < old;
}

// Characters, not bytes, of UTF-8 text.
size_t Characters(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // such as "é" counts once.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Only spaces are cut off, not tabs or line ends; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// saved_ is copied from level_, not from the parameter, which has been moved from by then. Members
// are initialised in the order of their declaration, so level_ has to be declared before saved_.
EditorSession::EditorSession(EditedLevel level, std::optional<int32_t> number,
                             std::string draftName)
    : level_(std::move(level)), saved_(level_), number_(number), draftName_(std::move(draftName)) {
    Changed();
}

EditorSession EditorSession::New(int32_t width, int32_t height) {
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        throw engine::ArgumentError("a level is " + std::to_string(kMinSide) + " to " +
                                    std::to_string(kMaxSide) + " cells wide and high, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    EditorSession session({EmptyBoard(width, height), {1, 1}, ""}, std::nullopt, "new-" + size);
    session.Say("A new " + std::to_string(width) + " x " + std::to_string(height) +
                " level: draw walls, a coin or two and one exit on the border.");
    return session;
}

EditorSession EditorSession::Open(EditedLevel level, int32_t number) {
    // The rest of the session takes the width from the first row and indexes every row by it, so
    // an empty or ragged board must not get past this point.
    if (level.board.empty() || level.board[0].empty())
        throw engine::ArgumentError("level " + std::to_string(number) + " has no cells");
    for (const BoardRow& row : level.board)
        if (row.size() != level.board[0].size())
            throw engine::ArgumentError("level " + std::to_string(number) +
                                        ": its rows differ in length");
    if (level.width() > kLargestOpened || level.height() > kLargestOpened)
        throw engine::ArgumentError(
            "level " + std::to_string(number) + " is " + std::to_string(level.width()) + " x " +
            std::to_string(level.height()) + ": the editor opens boards up to " +
            std::to_string(kLargestOpened) + " cells a side");
    EditorSession session(std::move(level), number, "level" + std::to_string(number));
    session.Say("Editing level " + std::to_string(number) + ".");
    return session;
}

std::string EditorSession::Title() const {
    if (!number_) return level_.name.empty() ? "New level" : level_.name;
    return level_.name.empty() ? DefaultLevelName(*number_) : level_.name;
}

// The analysis is made on demand and kept until revision_ moves on. Code that changes level_ must
// therefore call Changed(), or callers go on getting the result for the earlier board. The
// reference is to the kept result, which the next analysis overwrites.
const LevelAnalysis& EditorSession::analysis() const {
    if (analysed_ != revision_) {
        analysis_ = AnalyseLevel(level_.board, level_.spawn);
        analysed_ = revision_;
    }
    return analysis_;
}

void EditorSession::Changed() { ++revision_; }

// Returns false so that an edit can give the author the reason and report "nothing changed" in a
// single return statement.
bool EditorSession::Refuse(std::string why) {
    Say(std::move(why));
    return false;
}

// Unlike Refuse, this also logs the message. The full stop is added only where the error's own
// text lacks one.
bool EditorSession::Fail(const std::string& what, const std::exception& error) {
    const std::string why = error.what();
    Say(what + ": " + why + (why.ends_with(".") ? "" : "."));
    engine::Log::Warning(message_);
    return false;
}

// Paint, Rename, Resize and RestoreDraft all change the level through here. A result equal to the
// present level returns false and leaves the undo list, the redo list and the message alone.
bool EditorSession::Apply(EditedLevel next) {
    if (next == level_) return false;
    // Within a stroke no step is recorded for the single cells; EndStroke records one for them
    // all.
    if (!strokeStart_) {
        undo_.push_back(std::move(level_));
        redo_.clear();
    }
    level_ = std::move(next);
    Changed();
    // Clears the message of the edit before, so a caller with something to say must call Say after
    // Apply, not before it.
    message_.clear();
    return true;
}

void EditorSession::BeginStroke() {
    // A second call within an open stroke keeps the first snapshot, so undo still goes back to
    // where the stroke began.
    if (!strokeStart_) strokeStart_ = level_;
}

void EditorSession::EndStroke() {
    if (!strokeStart_) return;
    // A stroke across ten cells becomes one step. One that ends with the board as it began adds no
    // step and keeps the redo list.
    if (*strokeStart_ != level_) {
        undo_.push_back(std::move(*strokeStart_));
        redo_.clear();
    }
    strokeStart_.reset();
}

// The refusals here and in PlaceSpawn work together to keep the ball's start on plain road: Paint
// puts nothing else under the ball, and PlaceSpawn accepts only a road cell.
bool EditorSession::Paint(engine::GridPoint at, EditorTool kind) {
    if (!OnBoard(at)) return false;
    const bool underBall = at == level_.spawn;
    const auto underTheBall = [&] {
        return Refuse("The ball starts at " + Place(at) + ": move it first (6 picks the ball).");
    };
    switch (kind) {
        case EditorTool::Road: return SetCell(at, Road);
        case EditorTool::Wall: return underBall ? underTheBall() : SetCell(at, Wall);
        case EditorTool::Coin: return underBall ? underTheBall() : SetCell(at, Coin);
        case EditorTool::Deadly: return underBall ? underTheBall() : SetCell(at, kDeadlyCode);
        case EditorTool::Ball: return PlaceSpawn(at);
        case EditorTool::Cycle: return false;
        case EditorTool::Exit: break;
    }
    // The exit may go on the first or last column or row; the corners count as border too.
    if (at.x != 0 && at.y != 0 && at.x != width() - 1 && at.y != height() - 1)
        return Refuse("The exit goes on the border: " + Place(at) + " is inside the board.");
    if (underBall) return underTheBall();
    // One exit to a level: placing it moves it, and where it stood becomes border wall again.
    EditedLevel next = level_;
    // Clears every exit, so a board that came with several is left with one. Painting the exit
    // where it already stands turns the cell to wall and back, and Apply then sees no change.
    for (BoardRow& row : next.board)
        for (int32_t& code : row)
            if (code == Exit) code = Wall;
    next.board[at.y][at.x] = Exit;
    return Apply(std::move(next));
}

bool EditorSession::SetCell(engine::GridPoint at, int32_t code) {
    EditedLevel next = level_;
    // at() checks both indices and throws std::out_of_range for a point off the board; a negative
    // one converts to a huge index and is caught the same way.
    next.board.at(at.y).at(at.x) = code;
    return Apply(std::move(next));
}

bool EditorSession::PlaceSpawn(engine::GridPoint at) {
    if (at == level_.spawn) return false;
    const int32_t code = CellAt(at);
    if (code != Road)
        return Refuse(code == Wall ? "The ball cannot start on a wall."
                                   : "The ball starts on plain road: clear the cell first.");
    EditedLevel next = level_;
    next.spawn = at;
    return Apply(std::move(next));
}

bool EditorSession::ToggleDeadly(engine::GridPoint at) {
    if (at == level_.spawn)
        return Refuse("The ball starts here: move it before making the cell deadly.");
    // Any cell that is not deadly becomes deadly, walls, coins and the exit included. Toggling
    // back gives road, not what the cell held before.
    return SetCell(at, CellAt(at) == kDeadlyCode ? Road : kDeadlyCode);
}

bool EditorSession::Rename(const std::string& typed) {
    const std::string name = Trimmed(typed);
    // Measured after trimming and in characters, so neither outer spaces nor multi-byte letters
    // use up the limit.
    if (Characters(name) > kLongestName)
        return Refuse("A name is at most " + std::to_string(kLongestName) + " characters long.");
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return Refuse("A name cannot hold control characters.");
    // For level 7 without a name, typing "Level 7" is no edit. Typing nothing clears a given name,
    // and Title() then shows the default again.
    if (name == Title()) return false;  // the name it has, or "Level N" for a level without one
    EditedLevel next = level_;
    next.name = name;
    if (!Apply(std::move(next))) return false;
    Say("The level is called \"" + Title() + "\" now: Save keeps the name.");
    return true;
}

// Builds the resized level apart from level_ and hands it to Apply in one piece, so undo takes
// back the board, the moved exit and the moved ball together.
bool EditorSession::Resize(int32_t width, int32_t height) {
    const int32_t oldW = this->width(), oldH = this->height();
    if (!SideAllowed(width, oldW) || !SideAllowed(height, oldH))
        return Refuse("A level is " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                      " cells wide and high.");
    EditedLevel next;
    next.name = level_.name;
    // Starts from walls round road, so rows and columns gained by growing are already filled in
    // when the old cells are copied over them.
    next.board = EmptyBoard(width, height);
    std::map<int32_t, int> taken;  // what the cells that go held, by code
    std::optional<engine::GridPoint> exitMoved;
    for (int32_t r = 0; r < oldH; ++r)
        for (int32_t c = 0; c < oldW; ++c) {
            const int32_t code = level_.board[r][c];
            std::optional<int32_t> nr = PlaceAfterResize(r, oldH, height);
            std::optional<int32_t> nc = PlaceAfterResize(c, oldW, width);
            // An exit on the border stays on it: it moves along the border to the last place
            // that stays.
            const bool onSide = c == 0 || c == oldW - 1, onTopOrBottom = r == 0 || r == oldH - 1;
            // On a board cut from 8 rows to 6, an exit on the left side in row 5 has no place and
            // goes to row 4, the last above the bottom border. Row 4's own cell was copied earlier
            // in the scan, so the exit replaces it.
            if (code == Exit && !nr && onSide && nc) nr = height - 2, exitMoved = {*nc, *nr};
            // The same for the top and bottom borders, along the columns.
            if (code == Exit && !nc && onTopOrBottom && nr) nc = width - 2, exitMoved = {*nc, *nr};
            if (nr && nc)
                next.board[*nr][*nc] = code;
            else
                ++taken[code];
        }
    std::string said =
        "The board is " + std::to_string(width) + " x " + std::to_string(height) + " now.";
    if (const std::string lost = Listed(taken); !lost.empty())
        said += " Taken away with the cells that went: " + lost + ".";
    if (exitMoved) said += " The exit moved with the border to " + Place(*exitMoved) + ".";
    // The ball keeps its cell if that stays; otherwise it goes to the nearest road.
    const auto sx = PlaceAfterResize(level_.spawn.x, oldW, width);
    const auto sy = PlaceAfterResize(level_.spawn.y, oldH, height);
    if (sx && sy) {
        next.spawn = {*sx, *sy};
    } else {
        // The ball's old position, limited to the last inner column and row: when the width goes
        // from 10 to 6, a ball at x = 7 starts the search from x = 4.
        const engine::GridPoint near{std::min(level_.spawn.x, width - 2),
                                     std::min(level_.spawn.y, height - 2)};
        if (const auto road = NearestRoad(next.board, near)) {
            next.spawn = *road;
        } else {
            // No road is left anywhere, so the cell itself is turned into road to keep the ball
            // off walls and coins.
            next.spawn = near;
            said += " " + Place(near) + " became road for the ball.";
            next.board[near.y][near.x] = Road;
        }
        said += " The ball moved to " + Place(next.spawn) + ".";
    }
    // Resizing to the present size normally ends here, and the text gathered in `said` is dropped.
    if (!Apply(std::move(next))) return false;
    Say(said);
    return true;
}

bool EditorSession::RestoreDraft(EditedLevel draft) {
    if (draft.board.empty() || draft.board[0].empty()) return Refuse("The draft has no cells.");
    // Closes an open stroke first; otherwise Apply would count the draft as part of it and not as
    // a step of its own.
    EndStroke();
    if (!Apply(std::move(draft))) return false;
    Say("The draft is back. Undo takes it away again.");
    return true;
}

// One step back or forward: the level goes to the other list, the step taken from `from`.
bool EditorSession::Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to,
                         const char* what) {
    // Has to come before the test for an empty list: ending a stroke can add the very step that
    // undo should take back, or clear the steps that redo would use.
    EndStroke();
    if (from.empty()) return Refuse(std::string("Nothing to ") + what + ".");
    // The present level is moved away before it is overwritten, so each step exists in one place
    // at a time: in undo_, in redo_ or as level_.
    to.push_back(std::move(level_));
    level_ = std::move(from.back());
    from.pop_back();
    Changed();
    Say(std::string(what == std::string("undo") ? "Undone." : "Redone."));
    return true;
}

bool EditorSession::Undo() { return Step(undo_, redo_, "undo"); }
bool EditorSession::Redo() { return Step(redo_, undo_, "redo"); }

// The canonical forms are worked out once here, so that SameBoardAs has only the edited board to
// convert. A level without a board keeps an empty place, so that index i still stands for level i
// + 1.
void EditorSession::KnowPack(const std::vector<std::optional<Board>>& boards) {
    packBoards_ = boards;
    packCanonical_.clear();
    for (const std::optional<Board>& board : boards)
        packCanonical_.push_back(board ? std::optional(CanonicalBoard(*board)) : std::nullopt);
}

std::optional<int32_t> EditorSession::SameBoardAs(std::optional<int32_t> except) const {
    // A board turned or mirrored is the same level to a player, as the level check says.
    const Board canonical = CanonicalBoard(level_.board);
    // Level numbers start at 1, so the 0 used when nothing is excepted matches no level. An empty
    // place never equals a board.
    for (size_t i = 0; i < packCanonical_.size(); ++i)
        if (static_cast<int32_t>(i) + 1 != except.value_or(0) && packCanonical_[i] == canonical)
            return static_cast<int32_t>(i) + 1;
    return std::nullopt;
}

// The order of the list matters: SaveAs shows the author only the first problem.
std::vector<std::string> EditorSession::SaveProblems(std::optional<int32_t> as) const {
    std::vector<std::string> said;
    // A code the game has no kind for plays as road but is no road in the editor: named first.
    std::optional<engine::GridPoint> unknown;
    int unknowns = 0;
    // Counts all unknown cells but keeps the position of the first: three of them are reported as
    // that cell "(and 2 more)".
    for (int32_t y = 0; y < height(); ++y)
        for (int32_t x = 0; x < width(); ++x)
            if (!KnownCode(level_.board[y][x]) && unknowns++ == 0) unknown = {x, y};
    if (unknown)
        said.push_back("Cell " + Place(*unknown) + " holds " + KindOf(CellAt(*unknown)) +
                       (unknowns > 1 ? " (and " + std::to_string(unknowns - 1) + " more)" : "") +
                       ": paint it road, wall, coin, deadly or exit.");
    // Problems about negative codes are left out, because the unknown cells have been named above
    // in the author's terms.
    for (const std::string& problem : analysis().report.problems)
        if (problem.find("has the negative code") == std::string::npos)
            said.push_back(ForTheAuthor(problem, analysis()));
    // Numbers count from 1 and packBoards_ from 0, hence the - 1. If the stored board is equal as
    // it stands, the words "turned or mirrored" are left out.
    if (const auto same = SameBoardAs(as))
        said.push_back("The board is the same as level " + std::to_string(*same) + "'s" +
                       (packBoards_[*same - 1] == level_.board ? "" : ", turned or mirrored") +
                       ": change it to make a level of its own.");
    return said;
}

std::string EditorSession::LevelText() const {
    const std::string name = !level_.name.empty() ? level_.name
                             : number_            ? DefaultLevelName(*number_)
                                                  : "New level";
    return LevelFileText(level_.board, name);
}

// `oldName` is passed in because level_ already carries the new name. Without the renaming,
// undoing past a first save would bring the empty name back. Steps that hold some other name, from
// before a Rename, keep it.
void EditorSession::BecomeSaved(int32_t number, const std::string& oldName) {
    // Naming the level on its first save, or renumbering it, is no edit: the steps to undo
    // carry the name too.
    for (auto* list : {&undo_, &redo_})
        for (EditedLevel& step : *list)
            if (step.name == oldName) step.name = level_.name;
    number_ = number;
    draftName_ = "level" + std::to_string(number);
    saved_ = level_;
    Changed();
}

// With a number, the level replaces its own entry in the pack; without one, it is added after the
// last.
bool EditorSession::SaveAs(const std::filesystem::path& assets, std::optional<int32_t> number) {
    EndStroke();
    try {
        LevelPack pack(assets);
        // Loads the pack's present boards before the problems are looked for, since SaveProblems
        // compares with what KnowPack was last given.
        KnowPack(pack.Boards());
        if (number) pack.LevelFile(*number);  // the level is still in the tier
        // A board that repeats another level of the tier is refused, as the level check does.
        const std::vector<std::string> problems = SaveProblems(number);
        // Thrown rather than refused, so that it reaches the catch below and gets the same "Not
        // saved" wording as a failed write.
        if (!problems.empty()) throw engine::ArgumentError(problems.front());
        const int32_t target = number.value_or(pack.size() + 1);
        // The work is done on a copy: if writing to the pack throws, level_, its name and its
        // number are unchanged. "Level 3" saved as new into a pack of 10 becomes "Level 11", while
        // a name the author chose stays.
        EditedLevel saving = level_;
        // A name that was only the old number follows the new one.
        if (saving.name.empty() || (number_ && saving.name == DefaultLevelName(*number_)))
            saving.name = DefaultLevelName(target);
        // The analysis depends on the board and the spawn alone, so the new name in `saving` makes
        // no difference to the target.
        const int32_t steps = *analysis().stepTarget();
        if (number)
            pack.SaveLevel(target, saving, steps);
        else
            pack.AddLevel(saving, steps);
        const std::string oldName = level_.name;
        level_ = std::move(saving);
        BecomeSaved(target, oldName);
        // The pack now holds this level's new board, so the boards used for comparison are taken
        // again.
        KnowPack(pack.Boards());
        Say("Saved " + level_.name + " (3 stars in " + std::to_string(steps) + " moves) to " +
            pack.LevelFile(target).string() + ".");
        return true;
    } catch (const engine::EngineError& error) {
        return Fail("Not saved", error);
    }
}

bool EditorSession::Save(const std::filesystem::path& assets) { return SaveAs(assets, number_); }

bool EditorSession::SaveAsNew(const std::filesystem::path& assets) {
    return SaveAs(assets, std::nullopt);
}

// `by` is -1 or 1: the level changes places with a neighbour, and the other level takes the number
// this one had.
bool EditorSession::Move(const std::filesystem::path& assets, int32_t by) {
    EndStroke();
    if (!number_) return Refuse("Save the level first: a new level has no place in the pack yet.");
    if (HasUnsavedEdits())
        return Refuse("Save or undo the edits first: a move rewrites the level's file.");
    const int32_t from = *number_, to = from + by;
    try {
        LevelPack pack(assets);
        if (to < 1) return Refuse("Level " + std::to_string(from) + " is the first already.");
        if (to > pack.size())
            return Refuse("Level " + std::to_string(from) + " is the last already.");
        // The call takes the lower number of the pair: moving level 5 down to 4 and moving level 4
        // up to 5 both swap 4 with its next.
        pack.SwapWithNext(std::min(from, to));
        const std::string oldName = level_.name;
        // Only a default name follows the number: "Level 5" becomes "Level 4", but a chosen name
        // stays.
        if (level_.name == DefaultLevelName(from)) level_.name = DefaultLevelName(to);
        BecomeSaved(to, oldName);
        KnowPack(pack.Boards());
        Say("Moved: this is level " + std::to_string(to) + " now, and the level that was " +
            std::to_string(to) + " is " + std::to_string(from) + ".");
        return true;
    } catch (const engine::EngineError& error) {
        return Fail("Not moved", error);
    }
}

bool EditorSession::DeleteFromPack(const std::filesystem::path& assets) {
    EndStroke();
    if (!number_) return Refuse("The level is not in the pack yet: there is nothing to delete.");
    if (HasUnsavedEdits())
        return Refuse("Save or undo the edits first: deleting takes the level's file away.");
    const int32_t number = *number_;
    try {
        LevelPack pack(assets);
        // Taking away the last level leaves the numbers of all the others as they are.
        if (number != pack.size())
            return Refuse("Only the last level can be deleted, and the pack has " +
                          std::to_string(pack.size()) + ": move this one down first.");
        pack.RemoveLast();
        const std::string oldName = level_.name;
        // The default name belonged to the number that is given up. It is cleared in the undo and
        // redo steps too, so that undo does not bring it back.
        if (level_.name == DefaultLevelName(number)) level_.name.clear();
        for (auto* list : {&undo_, &redo_})
            for (EditedLevel& step : *list)
                if (step.name == oldName) step.name = level_.name;
        // Without a number, the next Save goes through AddLevel and puts the level at the end of
        // the pack.
        number_.reset();
        // The same form of name that New gives, so the board is now kept under the draft for new
        // levels of its size.
        draftName_ = "new-" + std::to_string(width()) + "x" + std::to_string(height());
        saved_ = {EmptyBoard(width(), height()), {1, 1}, ""};  // unsaved again, kept as a draft
        Changed();
        KnowPack(pack.Boards());
        Say("Level " + std::to_string(number) + " is out of the pack, its entry and its file. " +
            "The board stays here as a new level: Save puts it back as the last.");
        return true;
    } catch (const engine::EngineError& error) {
        return Fail("Not deleted", error);
    }
}

}  // namespace slipway
