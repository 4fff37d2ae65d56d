// MapLoader.h: a level object's loader: reads the level file and cuts it into a Board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

/// A grid of `rows` x `cols` codes, first index the row.
struct PreviewGrid {
    int32_t rows = 0, cols = 0;
    std::vector<int32_t> cells;
    int32_t At(int32_t row, int32_t col) const {
        return cells.at(static_cast<size_t>(row) * cols + col);
    }
};

/// A new Board cut from `values`, `rowLength` values per row (the last row may hold fewer): the
/// split of the level file's "Values" by its "Rows". Absent or empty values give an empty
/// Board, and empty ones write "Empty values" to the log.
BoardRef CutIntoRows(const std::optional<std::vector<int64_t>>& values, int64_t rowLength);

class MapLoader : public engine::Component {
public:
    int32_t MaxSteps = 0;
    /// The level file's text; absent until the designer sets it or loadJson reads it.
    std::optional<std::string> MapJson;
    /// The text resource that loadJson reads MapJson from when it is absent (a tier's level,
    /// read when it is first played rather than all at the game's start); empty: none.
    std::string MapResource;
    /// Where the text came from, for error messages ("Data/StreamingAssets/JSONMaps/level3").
    std::string MapJsonName;
    engine::GridPoint spawnPoint;
    std::optional<PreviewGrid> previewArray;

    const std::string& mapName() const { return mapName_; }
    const std::string& version() const { return version_; }
    int64_t columns() const { return columns_; }  // "Columns": the number of rows
    int64_t rows() const { return rows_; }        // "Rows": the length of a row
    const std::optional<std::vector<int64_t>>& values() const { return values_; }

    /// Parses MapJson (read from MapResource first when it is absent) and stores its members
    /// one by one; a failure leaves the later ones as they were.
    void loadJson();
    BoardRef getMap() const { return createDoubleList(); }
    /// A new Board cut from `values`, `rows` cells per row.
    BoardRef createDoubleList() const;
    /// Refuses a board that the game cannot play, naming the file: a spawn point off it, or
    /// more than kMaxLevelCoins coins. Throws engine::IndexOutOfRangeError or ArgumentError.
    void CheckPlayable(const Board& board) const;
    void UpdatePreview() { previewArray = createDoubleArray(); }
    PreviewGrid createDoubleArray() const;
    /// The preview colour of a cell code.
    static engine::Color PickCellColor(int32_t code);

    void OnStart() override { loadJson(); }

private:
    std::string Where() const;
    std::string mapName_, version_;
    int64_t columns_ = 0, rows_ = 0;
    std::optional<std::vector<int64_t>> values_;
};

}  // namespace slipway
