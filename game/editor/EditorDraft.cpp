// EditorDraft.cpp: the draft file: {"name": ..., "spawn": {"x", "y"}, "board": [[codes], ...]}.
#include "game/editor/EditorDraft.h"

#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/PrivateFiles.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRead.h"
#include "game/editor/FileTransaction.h"
#include "game/level/LevelFileText.h"

namespace slipway {
namespace {

// Larger than any board an author would draw; more is a damaged file.
constexpr size_t kLargestSide = 1000;

// Takes a pointer so that a lookup's result can be passed straight in: a missing member (null) and
// a value that is no 32-bit integer give the same error.
int32_t Whole(const engine::Json* value, const std::string& what, const std::string& file) {
    const std::optional<int32_t> n = value ? engine::IntegerAs<int32_t>(*value) : std::nullopt;
    if (!n) throw engine::ParseError("draft '" + file + "': " + what + " must be an integer");
    return *n;
}

}  // namespace

// The name "level7" gives editor-drafts/level7.json under the data folder.
std::filesystem::path DraftFile(const std::filesystem::path& dataFolder, const std::string& name) {
    return dataFolder / "editor-drafts" / (name + ".json");
}

void WriteDraft(const std::filesystem::path& file, const EditedLevel& level) {
    std::error_code error;
    engine::CreatePrivateFolder(file.parent_path(), error);
    if (error)
        throw engine::IOError("cannot write " + file.string() + " (" + error.message() + ")");
    // The codes are stored as they are, one inner list for each row from the top, so ReadDraft
    // gets back an equal level.
    engine::Json draft = {{"name", level.name},
                          {"spawn", {{"x", level.spawn.x}, {"y", level.spawn.y}}},
                          {"board", level.board}};
    FileTransaction write;
    write.Write(file, draft.dump() + "\n");
    write.Commit();
}

std::optional<EditedLevel> ReadDraft(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code passed, exists() returns false rather than throwing, so a path that
    // cannot be examined also counts as no draft.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const std::string name = file.string();
    engine::Json draft;
    try {
        // A failure to read the file and a failure to parse it both leave here as a ParseError
        // that names the draft.
        draft = engine::ParseJson(ReadTextFile(file));
    } catch (const engine::EngineError& e) {
        throw engine::ParseError("draft '" + name + "': " + e.what());
    }
    EditedLevel level;
    const engine::Json* levelName = engine::FindMember(draft, "name");
    // The member has to be there, but its text may be empty: that is how a level not saved yet is
    // stored.
    if (!levelName || !engine::TextOf(*levelName))
        throw engine::ParseError("draft '" + name + "': \"name\" must be a string");
    level.name = *engine::TextOf(*levelName);
    const engine::Json* spawn = engine::FindMember(draft, "spawn");
    level.spawn = {Whole(spawn ? engine::FindMember(*spawn, "x") : nullptr, "spawn x", name),
                   Whole(spawn ? engine::FindMember(*spawn, "y") : nullptr, "spawn y", name)};
    const engine::Json* board = engine::FindMember(draft, "board");
    // Empty boards are refused here, which lets the loop below compare each row with the first.
    if (!board || !board->is_array() || board->empty() || board->size() > kLargestSide)
        throw engine::ParseError("draft '" + name + "': \"board\" must be a list of rows");
    for (const engine::Json& row : *board) {
        if (!row.is_array() || row.empty() || row.size() != (*board)[0].size() ||
            row.size() > kLargestSide)
            throw engine::ParseError("draft '" + name + "': the rows of \"board\" must be lists " +
                                     "of one length");
        BoardRow cells;
        // Codes are only required to be integers here; one the game does not know is accepted and
        // named later by EditorSession::SaveProblems.
        for (const engine::Json& code : row) cells.push_back(Whole(&code, "a cell code", name));
        level.board.push_back(std::move(cells));
    }
    // Comes last because width() and height() are read from the finished board. On a board 5 wide
    // and 4 high, x runs from 0 to 4 and y from 0 to 3.
    if (level.spawn.x < 0 || level.spawn.y < 0 || level.spawn.x >= level.width() ||
        level.spawn.y >= level.height())
        throw engine::ParseError("draft '" + name + "': the spawn is off the board");
    return level;
}

void RemoveDraft(const std::filesystem::path& file) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so a missing draft passes quietly.
    std::filesystem::remove(file, error);
    if (error)
        throw engine::IOError("cannot remove " + file.string() + " (" + error.message() + ")");
}

}  // namespace slipway
