// MapLoader.cpp: the level file's rules: integers stay integers, members are read in order.
#include "game/level/MapLoader.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/JsonRead.h"

namespace slipway {

using engine::Json;

// Builds the opening words of this loader's error messages, so each one names the level file; a
// loader with no MapJsonName is reported as "(unnamed)".
std::string MapLoader::Where() const {
    return "level file '" + (MapJsonName.empty() ? std::string("(unnamed)") : MapJsonName) + "'";
}

namespace {
// Null counts as an empty string, but the member itself must exist: the Member call that supplies
// `v` throws when it is absent.
std::string TextOrEmpty(const Json& v, const std::string& key, const std::string& where) {
    if (v.is_null()) return {};
    const std::string* text = engine::TextOf(v);
    if (!text)
        throw engine::InvalidCastError(where + ": \"" + key + "\" must be a string or null, not " +
                                       engine::KindName(v));
    return *text;
}

int64_t Integer(const Json& v, const std::string& what, const std::string& where) {
    if (!v.is_number_integer())
        throw engine::InvalidCastError(where + ": " + what + " must be an integer, not " +
                                       engine::KindName(v));
    // A number can be an integer and still not fit in int64_t, so range is tested apart from kind
    // and gets its own message.
    const std::optional<int64_t> n = engine::IntegerAs<int64_t>(v);
    if (!n) throw engine::InvalidCastError(where + ": " + what + " is out of range");
    return *n;
}

// The result refers into `object` and is valid only while that lives; loadJson keeps `root` to its
// end for this reason.
const Json& Member(const Json& object, const std::string& key, const std::string& where) {
    const Json* v = engine::FindMember(object, key);
    if (!v) throw engine::KeyNotFoundError(where + ": the member \"" + key + "\" is missing");
    return *v;
}
}  // namespace

// Works in three stages: find the text, parse it into a local tree, then store the members in a
// fixed order. Failures in the first two stages leave the parsed fields untouched.
void MapLoader::loadJson() {
    const std::string where = Where();
    // Text that is already set wins over the resource. Text read here stays in MapJson, so a
    // second call parses it again without going back to the resource.
    if (!MapJson && !MapResource.empty()) {
        MapJson = engine::Resources::LoadText(MapResource);
        if (!MapJson) throw engine::ArgumentError(where + " not found");
    }
    if (!MapJson) throw engine::NullReferenceError(where + ": no level text is set");
    Json root;
    try {
        root = engine::ParseJson(*MapJson);
    } catch (const engine::JsonParseError& error) {
        throw engine::NullReferenceError(where + ": the text is not valid JSON (" + error.reason() +
                                         ")");
    }
    if (!root.is_object())
        throw engine::NullReferenceError(where + ": the text is not a JSON object");

    // Each member is stored as soon as it is read. If "Rows" is bad, the new name and column count
    // stand beside the old row length, version and values.
    mapName_ = TextOrEmpty(Member(root, "MapName", where), "MapName", where);
    columns_ = Integer(Member(root, "Columns", where), "\"Columns\"", where);
    rows_ = Integer(Member(root, "Rows", where), "\"Rows\"", where);
    version_ = TextOrEmpty(Member(root, "Version", where), "Version", where);
    const Json& values = Member(root, "Values", where);
    if (!values.is_array())
        throw engine::NullReferenceError(where + ": \"Values\" is not an array");
    // The numbers gather in a local list and replace `values_` only once all have converted, so a
    // bad entry near the end can't leave half a list behind.
    std::vector<int64_t> read;
    read.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        read.push_back(Integer(values[i], "\"Values\"[" + std::to_string(i) + "]", where));
    values_ = std::move(read);
}

// Fills the last row until it holds `rowLength` values, then opens another. Seven values with a
// length of 3 give rows of 3, 3 and 1. A length of 0 or less gives an empty first row, then one
// row per value.
BoardRef CutIntoRows(const std::optional<std::vector<int64_t>>& values, int64_t rowLength) {
    auto board = std::make_shared<Board>();
    if (!values) return board;
    if (values->empty()) {
        engine::Log::Info("Empty values");
        return board;
    }
    board->emplace_back();
    int64_t placed = 0;
    for (int64_t value : *values) {
        // A new row is opened only when a value is waiting for it, so six values cut by 3 end
        // after two rows, with no empty third.
        if (placed >= rowLength) {
            board->emplace_back();
            placed = 0;
        }
        // Only the low 32 bits of a value count.
        board->back().push_back(static_cast<int32_t>(static_cast<uint32_t>(value)));
        ++placed;
    }
    return board;
}

BoardRef MapLoader::createDoubleList() const { return CutIntoRows(values_, rows_); }

void MapLoader::CheckPlayable(const Board& board) const {
    if (board.empty()) return;  // no rows: the board build itself refuses it
    const int32_t x = spawnPoint.x, y = spawnPoint.y;
    const auto rows = static_cast<int32_t>(board.size());
    // `y` is tested before `board[y]` is read, so the order of these tests matters. `x` is held
    // against the length of its own row because the last row may be shorter than the others.
    if (y < 0 || y >= rows || x < 0 || x >= static_cast<int32_t>(board[y].size()))
        throw engine::IndexOutOfRangeError(Where() + ": the spawn point (" + std::to_string(x) +
                                           ", " + std::to_string(y) + ") is off the board of " +
                                           std::to_string(rows) + " rows of " +
                                           std::to_string(board[0].size()) + " cells");
    int32_t coins = 0;
    for (const BoardRow& row : board)
        coins += static_cast<int32_t>(std::count(row.begin(), row.end(), Coin));
    // Exactly kMaxLevelCoins coins still pass.
    if (coins > kMaxLevelCoins)
        throw engine::ArgumentError(Where() + ": " + std::to_string(coins) +
                                    " coins, more than the " + std::to_string(kMaxLevelCoins) +
                                    " coin slots of the game");
}

// Checks the header's sizes against the values held, then copies the cut board into one flat grid.
// Values beyond the promised cells are ignored.
PreviewGrid MapLoader::createDoubleArray() const {
    constexpr int64_t kLimit = int64_t{1} << 31;
    // With both sizes from 0 to below 2^31, their product stays below 2^62 and the later casts to
    // int32_t lose nothing.
    if (rows_ >= kLimit || columns_ >= kLimit || rows_ < 0 || columns_ < 0)
        throw engine::OverflowError(Where() + ": the preview size " + std::to_string(columns_) +
                                    " x " + std::to_string(rows_) + " does not fit");
    // Absent values count as none, so only a header whose product is 0 gets past the next test
    // without them.
    const size_t available = values_ ? values_->size() : 0;
    // A header that promises more cells than the file holds fails before the grid is made.
    if (static_cast<uint64_t>(columns_) * static_cast<uint64_t>(rows_) > available)
        throw engine::IndexOutOfRangeError(
            Where() + ": the header promises " + std::to_string(columns_) + " rows of " +
            std::to_string(rows_) + " but \"Values\" holds " + std::to_string(available));
    // `columns_` goes in as the number of rows: "Columns" 3 and "Rows" 4 make 3 rows of 4 cells.
    PreviewGrid grid{static_cast<int32_t>(columns_), static_cast<int32_t>(rows_), {}};
    grid.cells.assign(static_cast<size_t>(columns_ * rows_), 0);
    // Rows of no cells: nothing to copy, however many rows the header names.
    if (grid.cells.empty()) return grid;
    BoardRef board = createDoubleList();
    for (int32_t i = 0; i < grid.rows; ++i)
        for (int32_t j = 0; j < grid.cols; ++j) {
            // The row must be known to exist before its length is read, so the first test has to
            // stay first.
            if (i >= static_cast<int32_t>(board->size()) ||
                j >= static_cast<int32_t>((*board)[i].size()))
                throw engine::IndexOutOfRangeError(Where() +
                                                   ": the preview reads past the last row");
            // Cells lie row after row, as PreviewGrid::At reads them: with 4 columns, row 2,
            // column 1 is cell 9.
            grid.cells[static_cast<size_t>(i) * grid.cols + j] = (*board)[i][j];
        }
    return grid;
}

// An unknown code gets the same red as code 4; only the log line tells them apart.
engine::Color MapLoader::PickCellColor(int32_t code) {
    switch (code) {
        case 0: return {1, 1, 1, 1};
        case 1: return {0, 0, 1, 1};
        case 2: return {0, 0, 0, 1};
        case 3: return {1, 0.92156863f, 0.015686275f, 1};
        case 4: return {1, 0, 0, 1};
        case 5: return {0, 1, 0, 1};
        default: engine::Log::Info("Bad argument value. Return Color.Red"); return {1, 0, 0, 1};
    }
}

}  // namespace slipway
