// GeneratorMatrix.h: a level drawn as a grid of cell codes, one immediate-mode cell at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

/// `Array[x][y]`: the first index is the column (0 .. width - 1), the second the row (0 ..
/// height - 1, row 0 at the top), as a grid point is x = column, y = row.
using CellArray = std::vector<std::vector<int32_t>>;

class GeneratorMatrix : public engine::Component {
public:
    int32_t width = 7;   ///< number of columns
    int32_t height = 7;  ///< number of rows
    CellArray Array;     ///< made by Init
    /// The component created last in the current engine.
    static inline engine::EngineInstance<GeneratorMatrix> matrix;

    void OnCreate() override { matrix = self<GeneratorMatrix>(); }

    /// A new grid of `width` columns of `height` cells, every cell road.
    void Init();
    /// The grid as a Board: `height` rows of `width` codes, row 0 first.
    Board GetDoubleList() const { return ConvertToList(Array); }
    /// Reads `array[x][y]` into row y, column x. Indexing the first dimension by row instead would
    /// only agree with Init on square grids; this way a 9-wide, 6-high grid reads back as drawn.
    static Board ConvertToList(const CellArray& array);

    /// One cell of an immediate-mode pass: a mouse press inside `rect` marks the interface
    /// changed, consumes the press and gives the next code (0 road, 1 wall, 2 exit, 3 coin, then
    /// 0 again); any other event, or a press elsewhere, gives `value` back untouched.
    static int32_t DrawDoubleList(engine::Rect rect, int32_t value);
    /// White road, blue wall, black exit, yellow coin; any other code is logged and red.
    static engine::Color PickCellColor(int32_t value);
};

}  // namespace slipway
