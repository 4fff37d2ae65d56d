// EditorSession.cpp: edits, undo and redo, the author's messages, and saving into the assets.
#include "game/editor/EditorSession.h"

#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/Errors.h"
#include "game/level/BoardSymmetry.h"
#include "game/level/LevelFileText.h"
#include "game/level/MapLoader.h"
#include "game/level/TierFile.h"

namespace slipway {
namespace {

const std::string kLevelFolder = "Data/StreamingAssets/JSONMaps/";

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

// Writes beside the file and renames over it, so the file is either the old one or the new one.
void WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw engine::ArgumentError("cannot write " + path.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw engine::ArgumentError("cannot write " + path.string());
    }
}

// The file of a text resource named in the tier file; a name that would lead out of the assets
// folder is refused, as the game refuses to read it.
std::filesystem::path FileOf(const std::filesystem::path& assets, const std::string& resource) {
    const std::filesystem::path relative(resource);
    bool climbs = false;
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (resource.empty() || relative.is_absolute() || climbs ||
        resource.find('\\') != std::string::npos || resource.find('\0') != std::string::npos)
        throw engine::ArgumentError("the tier file names the level file '" + resource +
                                    "', outside the assets folder");
    return assets / (resource + ".json");
}

// The board of a level file, or nothing when it cannot be read.
std::optional<Board> BoardOf(const std::filesystem::path& file) {
    try {
        MapLoader loader;
        loader.MapJson = ReadTextFile(file);
        loader.MapJsonName = file.string();
        loader.loadJson();
        return *loader.createDoubleList();
    } catch (const engine::EngineError&) {
        return std::nullopt;
    }
}

}  // namespace

EditorSession::EditorSession(EditedLevel level, std::string mapName, std::optional<int32_t> number)
    : level_(std::move(level)), mapName_(std::move(mapName)), number_(number) {
    Analyse();
}

EditorSession EditorSession::New(int32_t width, int32_t height) {
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        throw engine::ArgumentError("a level is " + std::to_string(kMinSide) + " to " +
                                    std::to_string(kMaxSide) + " cells wide and high, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    Board board(height, BoardRow(width, Wall));
    for (int32_t r = 1; r + 1 < height; ++r)
        for (int32_t c = 1; c + 1 < width; ++c) board[r][c] = Road;
    EditorSession session({std::move(board), {1, 1}}, "", std::nullopt);
    session.Say("A new " + std::to_string(width) + " x " + std::to_string(height) +
                " level: draw walls, a coin or two and one exit on the border.");
    return session;
}

EditorSession EditorSession::Open(EditedLevel level, std::string mapName, int32_t number) {
    if (level.board.empty() || level.board[0].empty())
        throw engine::ArgumentError("level " + std::to_string(number) + " has no cells");
    for (const BoardRow& row : level.board)
        if (row.size() != level.board[0].size())
            throw engine::ArgumentError("level " + std::to_string(number) +
                                        ": its rows differ in length");
    EditorSession session(std::move(level), std::move(mapName), number);
    session.Say("Editing level " + std::to_string(number) + ".");
    return session;
}

std::string EditorSession::Title() const {
    if (!number_) return "New level";
    return mapName_.empty() ? "Level " + std::to_string(*number_) : mapName_;
}

void EditorSession::Analyse() { analysis_ = AnalyseLevel(level_.board, level_.spawn); }

bool EditorSession::Apply(EditedLevel next) {
    if (next == level_) return false;
    undo_.push_back(std::move(level_));
    redo_.clear();
    level_ = std::move(next);
    Analyse();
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
    if (code != Road) {
        Say(code == Wall ? "The ball cannot start on a wall."
                         : "The ball starts on plain road: clear the cell first.");
        return false;
    }
    EditedLevel next = level_;
    next.spawn = at;
    return Apply(std::move(next));
}

bool EditorSession::ToggleDeadly(engine::GridPoint at) {
    if (at == level_.spawn) {
        Say("The ball starts here: move it before making the cell deadly.");
        return false;
    }
    return SetCell(at, CellAt(at) == kDeadlyCode ? Road : kDeadlyCode);
}

bool EditorSession::Resize(int32_t width, int32_t height) {
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) {
        Say("A level is " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
            " cells wide and high.");
        return false;
    }
    // Old cell (c, r) goes to (c', r'): the last column and row stay last, the others keep their
    // place; growing inserts road just inside the far border, shrinking drops the cells there.
    const int32_t oldW = this->width(), oldH = this->height();
    const auto place = [](int32_t i, int32_t oldSize, int32_t newSize) -> std::optional<int32_t> {
        if (i == oldSize - 1) return newSize - 1;
        if (i < newSize - 1) return i;
        return std::nullopt;
    };
    EditedLevel next;
    next.board.assign(height, BoardRow(width, Road));
    for (int32_t r = 0; r < height; ++r) {
        next.board[r][0] = next.board[r][width - 1] = Wall;
        if (r == 0 || r == height - 1) std::fill(next.board[r].begin(), next.board[r].end(), Wall);
    }
    for (int32_t r = 0; r < oldH; ++r)
        for (int32_t c = 0; c < oldW; ++c) {
            const auto nr = place(r, oldH, height), nc = place(c, oldW, width);
            if (nr && nc) next.board[*nr][*nc] = level_.board[r][c];
        }
    // The ball keeps its cell if it is still there, else it moves to the nearest place inside.
    next.spawn = {std::min(level_.spawn.x, width - 2), std::min(level_.spawn.y, height - 2)};
    if (next.board[next.spawn.y][next.spawn.x] != Road)
        next.board[next.spawn.y][next.spawn.x] = Road;
    const bool changed = Apply(std::move(next));
    if (changed)
        Say("The board is " + std::to_string(width) + " x " + std::to_string(height) + " now.");
    return changed;
}

// One step back or forward: the level goes to the other list, the step taken from `from`.
bool EditorSession::Step(std::vector<EditedLevel>& from, std::vector<EditedLevel>& to,
                         const char* what) {
    if (from.empty()) {
        Say(std::string("Nothing to ") + what + ".");
        return false;
    }
    to.push_back(std::move(level_));
    level_ = std::move(from.back());
    from.pop_back();
    Analyse();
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
    const std::string name = !mapName_.empty() ? mapName_
                             : number_         ? "Level " + std::to_string(*number_)
                                               : "New level";
    return LevelFileText(level_.board, name);
}

bool EditorSession::Save(const std::filesystem::path& assets) {
    const std::vector<std::string> problems = SaveProblems();
    if (!problems.empty()) {
        Say("Not saved: " + problems.front());
        return false;
    }
    try {
        const std::string tierResource = TierResourceName(0);
        const std::filesystem::path tierFile = FileOf(assets, tierResource);
        std::vector<TierEntry> entries = ReadTierFile(ReadTextFile(tierFile), tierFile.string());
        if (number_ && (*number_ < 1 || *number_ > static_cast<int32_t>(entries.size())))
            throw engine::ArgumentError("the tier file has no level " + std::to_string(*number_) +
                                        " any more");

        // A board that repeats another level of the tier, even turned or mirrored, is refused,
        // as the level check does.
        const Board canonical = CanonicalBoard(level_.board);
        for (size_t i = 0; i < entries.size(); ++i) {
            if (number_ && static_cast<int32_t>(i) + 1 == *number_) continue;
            const std::optional<Board> other = BoardOf(FileOf(assets, entries[i].map));
            if (other && CanonicalBoard(*other) == canonical) {
                Say("Not saved: the board is the same as level " + std::to_string(i + 1) + "'s" +
                    (*other == level_.board ? "." : ", turned or mirrored."));
                return false;
            }
        }

        const int32_t number = number_.value_or(static_cast<int32_t>(entries.size()) + 1);
        std::string resource;
        if (number_) {
            resource = entries[number - 1].map;
        } else {
            // The next free "levelK" that neither a file nor an entry uses.
            std::map<std::string, bool> used;
            for (const TierEntry& e : entries) used[e.map] = true;
            for (int32_t k = number;; ++k) {
                resource = kLevelFolder + "level" + std::to_string(k);
                if (!used.contains(resource) && !std::filesystem::exists(FileOf(assets, resource)))
                    break;
            }
        }
        const std::string name = !mapName_.empty() ? mapName_ : "Level " + std::to_string(number);
        const TierEntry entry{resource, level_.spawn, *analysis_.stepTarget()};
        if (number_)
            entries[number - 1] = entry;
        else
            entries.push_back(entry);

        const std::filesystem::path levelFile = FileOf(assets, resource);
        const bool fresh = !std::filesystem::exists(levelFile);
        WriteWhole(levelFile, LevelFileText(level_.board, name));
        try {
            WriteWhole(tierFile, TierFileText(entries));
        } catch (const engine::EngineError&) {
            std::error_code ignored;
            if (fresh) std::filesystem::remove(levelFile, ignored);  // no file without its entry
            throw;
        }
        number_ = number;
        mapName_ = name;
        Say("Saved " + name + " (" + std::to_string(entry.maxSteps) + " steps for 3 stars) to " +
            levelFile.string() + ".");
        return true;
    } catch (const engine::EngineError& error) {
        Say(std::string("Not saved: ") + error.what());
        return false;
    }
}

}  // namespace slipway
