// EditorSession.cpp: edits, undo and redo, the author's messages, and saving into the assets.
#include "game/editor/EditorSession.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/editor/LevelPack.h"
#include "game/level/LevelFileText.h"

namespace slipway {
namespace {

std::string Place(engine::GridPoint at) {
    return "column " + std::to_string(at.x + 1) + ", row " + std::to_string(at.y + 1);
}

// A problem of the level check, said the way an author drawing the level thinks of it.
std::string ForTheAuthor(const std::string& problem, const LevelAnalysis& analysis) {
    if (problem == "0 exits, not exactly one")
        return "Add an exit: press a border cell until it turns black.";
    if (problem.ends_with(" exits, not exactly one"))
        return "There are " + problem.substr(0, problem.find(' ')) +
               " exits: a level has exactly one.";
    if (problem.find(" is not on the border") != std::string::npos)
        return "The exit must be on the border of the board.";
    if (problem.ends_with(" is on a wall")) return "The ball starts on a wall: place it on road.";
    if (problem.ends_with(" is not on open road"))
        return "The ball must start on plain road, not on a coin, the exit or a deadly cell.";
    if (problem == "cannot be won") return "No move list wins this level yet.";
    if (problem == "3 stars cannot be reached") {
        if (!analysis.unreachableCoins.empty())
            return "3 stars cannot be reached: no road takes the coin at " +
                   Place(analysis.unreachableCoins[0]) + ".";
        return "3 stars cannot be reached: no road takes every coin and then leaves.";
    }
    std::string said = problem;
    if (!said.empty() && said[0] >= 'a' && said[0] <= 'z')
        said[0] = static_cast<char>(said[0] - 'a' + 'A');
    return said + ".";
}

// Where a column or row of the old board goes: the last stays last, the others keep their place
// while there is room; none for one that a shrink takes away.
std::optional<int32_t> PlaceAfterResize(int32_t i, int32_t oldSize, int32_t newSize) {
    if (i == oldSize - 1) return newSize - 1;
    if (i < newSize - 1) return i;
    return std::nullopt;
}

// "1 coin and 2 walls": what the cells a shrink took held, road left out.
std::string Listed(const std::map<int32_t, int>& taken) {
    static const std::pair<int32_t, const char*> kKinds[] = {
        {Coin, "coin"}, {kDeadlyCode, "deadly cell"}, {Wall, "wall"}, {Exit, "exit"}};
    std::vector<std::string> parts;
    int others = 0;
    for (const auto& [code, count] : taken) {
        const auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds),
                         [wanted = code](const auto& k) { return k.first == wanted; });
        if (code == Road) continue;
        if (kind == std::end(kKinds)) {
            others += count;
            continue;
        }
        parts.push_back(std::to_string(count) + " " + kind->second + (count == 1 ? "" : "s"));
    }
    if (others)
        parts.push_back(std::to_string(others) + " cell" + (others == 1 ? "" : "s") +
                        " of unknown codes");
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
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
            if (!best || distance < bestDistance)
                best = engine::GridPoint{x, y}, bestDistance = distance;
        }
    return best;
}

}  // namespace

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
    Board board(height, BoardRow(width, Wall));
    for (int32_t r = 1; r + 1 < height; ++r)
        for (int32_t c = 1; c + 1 < width; ++c) board[r][c] = Road;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    EditorSession session({std::move(board), {1, 1}, ""}, std::nullopt, "new-" + size);
    session.Say("A new " + std::to_string(width) + " x " + std::to_string(height) +
                " level: draw walls, a coin or two and one exit on the border.");
    return session;
}

EditorSession EditorSession::Open(EditedLevel level, int32_t number) {
    if (level.board.empty() || level.board[0].empty())
        throw engine::ArgumentError("level " + std::to_string(number) + " has no cells");
    for (const BoardRow& row : level.board)
        if (row.size() != level.board[0].size())
            throw engine::ArgumentError("level " + std::to_string(number) +
                                        ": its rows differ in length");
    EditorSession session(std::move(level), number, "level" + std::to_string(number));
    session.Say("Editing level " + std::to_string(number) + ".");
    return session;
}

std::string EditorSession::Title() const {
    if (!number_) return "New level";
    return level_.name.empty() ? DefaultLevelName(*number_) : level_.name;
}

void EditorSession::Changed() {
    analysis_ = AnalyseLevel(level_.board, level_.spawn);
    ++revision_;
}

bool EditorSession::Refuse(std::string why) {
    Say(std::move(why));
    return false;
}

bool EditorSession::Apply(EditedLevel next) {
    if (next == level_) return false;
    undo_.push_back(std::move(level_));
    redo_.clear();
    level_ = std::move(next);
    Changed();
    message_.clear();
    return true;
}

bool EditorSession::SetCell(engine::GridPoint at, int32_t code) {
    EditedLevel next = level_;
    next.board.at(at.y).at(at.x) = code;
    return Apply(std::move(next));
}

bool EditorSession::PlaceSpawn(engine::GridPoint at) {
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
    return SetCell(at, CellAt(at) == kDeadlyCode ? Road : kDeadlyCode);
}

bool EditorSession::Resize(int32_t width, int32_t height) {
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        return Refuse("A level is " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                      " cells wide and high.");
    const int32_t oldW = this->width(), oldH = this->height();
    EditedLevel next;
    next.name = level_.name;
    next.board.assign(height, BoardRow(width, Road));
    for (int32_t r = 0; r < height; ++r) {
        next.board[r][0] = next.board[r][width - 1] = Wall;
        if (r == 0 || r == height - 1) std::fill(next.board[r].begin(), next.board[r].end(), Wall);
    }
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
            if (code == Exit && !nr && onSide && nc) nr = height - 2, exitMoved = {*nc, *nr};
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
        const engine::GridPoint near{std::min(level_.spawn.x, width - 2),
                                     std::min(level_.spawn.y, height - 2)};
        if (const auto road = NearestRoad(next.board, near)) {
            next.spawn = *road;
        } else {
            next.spawn = near;
            said += " " + Place(near) + " became road for the ball.";
            next.board[near.y][near.x] = Road;
        }
        said += " The ball moved to " + Place(next.spawn) + ".";
    }
    if (!Apply(std::move(next))) return false;
    Say(said);
    return true;
}

bool EditorSession::RestoreDraft(EditedLevel draft) {
    if (draft.board.empty() || draft.board[0].empty()) return Refuse("The draft has no cells.");
    if (!Apply(std::move(draft))) return false;
    Say("The draft is back. Undo takes it away again.");
    return true;
}

// One step back or forward: the level goes to the other list, the step taken from `from`.
bool EditorSession::Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to,
                         const char* what) {
    if (from.empty()) return Refuse(std::string("Nothing to ") + what + ".");
    to.push_back(std::move(level_));
    level_ = std::move(from.back());
    from.pop_back();
    Changed();
    Say(std::string(what == std::string("undo") ? "Undone." : "Redone."));
    return true;
}

bool EditorSession::Undo() { return Step(undo_, redo_, "undo"); }
bool EditorSession::Redo() { return Step(redo_, undo_, "redo"); }

std::vector<std::string> EditorSession::SaveProblems() const {
    std::vector<std::string> said;
    for (const std::string& problem : analysis_.report.problems)
        said.push_back(ForTheAuthor(problem, analysis_));
    return said;
}

std::string EditorSession::LevelText() const {
    const std::string name = !level_.name.empty() ? level_.name
                             : number_            ? DefaultLevelName(*number_)
                                                  : "New level";
    return LevelFileText(level_.board, name);
}

bool EditorSession::Save(const std::filesystem::path& assets) {
    const std::vector<std::string> problems = SaveProblems();
    try {
        if (!problems.empty()) throw engine::ArgumentError(problems.front());
        LevelPack pack(assets);
        if (number_) pack.LevelFile(*number_);  // the level is still in the tier
        // A board that repeats another level of the tier is refused, as the level check does.
        const std::vector<std::optional<Board>> boards = pack.Boards();
        for (size_t i = 0; i < boards.size(); ++i)
            if (static_cast<int32_t>(i) + 1 != number_.value_or(0) && boards[i] == level_.board)
                throw engine::ArgumentError("the board is the same as level " +
                                            std::to_string(i + 1) + "'s");
        const int32_t number = number_.value_or(pack.size() + 1);
        EditedLevel saving = level_;
        if (saving.name.empty()) saving.name = DefaultLevelName(number);
        const int32_t steps = *analysis_.stepTarget();
        if (number_)
            pack.SaveLevel(number, saving, steps);
        else
            pack.AddLevel(saving, steps);
        // Naming the level on its first save is no edit: the steps to undo get the name too.
        for (auto* list : {&undo_, &redo_})
            for (EditedLevel& step : *list)
                if (step.name == level_.name) step.name = saving.name;
        if (!number_) draftName_ = "level" + std::to_string(number);
        number_ = number;
        level_ = saved_ = saving;
        ++revision_;
        Say("Saved " + saving.name + " (" + std::to_string(steps) + " steps for 3 stars) to " +
            pack.LevelFile(number).string() + ".");
        return true;
    } catch (const engine::EngineError& error) {
        Say(std::string("Not saved: ") + error.what() +
            (problems.empty() && std::string(error.what()).back() != '.' ? "." : ""));
        engine::Log::Warning(message_);
        return false;
    }
}

}  // namespace slipway
