// GeneratorMatrix.cpp: the grid, its reading as a Board and the cell's click cycle.
#include "game/level/GeneratorMatrix.h"

#include "engine/core/Log.h"
#include "engine/ui/ImmediateGui.h"

namespace slipway {

// A negative size counts as 0. Either size at 0 leaves no cells, and ConvertToList then gives an
// empty board.
void GeneratorMatrix::Init() {
    Array.assign(static_cast<size_t>(std::max(width, 0)),
                 std::vector<int32_t>(static_cast<size_t>(std::max(height, 0)), 0));
}

// The first column sets the number of rows. A shorter column after it makes at() throw
// std::out_of_range, while the extra cells of a longer one are left out.
Board GeneratorMatrix::ConvertToList(const CellArray& array) {
    const size_t columns = array.size();
    const size_t rows = columns == 0 ? 0 : array[0].size();
    Board board;
    for (size_t r = 0; r < rows; ++r) {
        BoardRow& row = board.emplace_back();
        for (size_t c = 0; c < columns; ++c) row.push_back(array[c].at(r));
    }
    return board;
}

int32_t GeneratorMatrix::DrawDoubleList(engine::Rect rect, int32_t value) {
    engine::GuiEvent* event = engine::Gui::current();
    if (!event || event->type != engine::GuiEventType::MouseDown) return value;
    if (!rect.Contains(event->mousePosition)) return value;
    engine::Gui::MarkChanged();
    event->Use();
    // Coin is the last code of the cycle, so 2 gives 3 and 3 gives 0. A code above Coin, such as
    // 4, also goes back to road.
    return value + 1 > Coin ? Road : value + 1;
}

engine::Color GeneratorMatrix::PickCellColor(int32_t value) {
    switch (value) {
        case Road: return {1, 1, 1, 1};
        case Wall: return {0, 0, 1, 1};
        case Exit: return {0, 0, 0, 1};
        case Coin: return {1, 235 / 255.0f, 4 / 255.0f, 1};
        default: engine::Log::Info("Bad argument value. Return Color.Red"); return {1, 0, 0, 1};
    }
}

}  // namespace slipway
