// GridLayoutGroup.cpp: placing children in rows and columns of equal cells.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A row of n cells has only n - 1 gaps, so one gap is added to the room before dividing: room 320,
// cell 100 and gap 10 give 330 / 110 = 3. The result is at least 1, also when cell and gap add up
// to nothing.
int FitCount(float room, float cell, float gap) {
    if (cell + gap <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((room + gap) / (cell + gap))));
}

// Rounds up, so a part-filled last line counts: 7 cells in lines of 3 give 9 / 3 = 3. `b` must be
// positive, which the callers ensure by clamping it to at least 1.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::GridSize(int children, int& columns, int& rows) const {
    const int n = std::max(children, 1);
    auto own = GetComponent<RectTransform>();
    const Rect r = own ? own->rect() : Rect{};
    const float innerW = r.w - paddingLeft - paddingRight,
                innerH = r.h - paddingTop - paddingBottom;
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = CeilDiv(n, columns);
            return;
        case GridConstraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = CeilDiv(n, rows);
            return;
        case GridConstraint::Flexible:
            if (startAxis == GridAxis::Horizontal) {
                // Capped at the number of cells, so that two children in room for five make a
                // block two wide, and the alignment places that block without empty columns.
                columns = std::min(n, FitCount(innerW, cellSize.x, spacing.x));
                rows = CeilDiv(n, columns);
            } else {
                rows = std::min(n, FitCount(innerH, cellSize.y, spacing.y));
                columns = CeilDiv(n, rows);
            }
            return;
    }
}

void GridLayoutGroup::Layout() {
    auto own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    // Inactive and destroyed children take no cell, so those after them close up the gap.
    for (auto& child : sceneObject().children())
        if (child->activeSelf() && !child->IsDestroyed())
            if (auto rt = child->GetComponent<RectTransform>()) cells.push_back(rt.Get());
    if (cells.empty()) return;

    int columns = 1, rows = 1;
    GridSize(static_cast<int>(cells.size()), columns, rows);
    const Rect r = own->rect();
    const float innerX = r.x + paddingLeft, innerY = r.y + paddingBottom;
    const float innerW = r.w - paddingLeft - paddingRight,
                innerH = r.h - paddingTop - paddingBottom;
    const float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float left = innerX + (innerW - blockW) * HorizontalFraction(childAlignment);
    // The upper edge of the block, with y growing upwards. In an inner height of 300 from 0, a
    // block of 200 has its top at 200 for fraction 0 and at 300 for fraction 1.
    const float top = innerY + blockH + (innerH - blockH) * VerticalFraction(childAlignment);

    for (size_t i = 0; i < cells.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 3 columns filled by rows, cell 5 lands in column 2, row 1; with 3 rows filled by
        // columns, it lands in column 1, row 2.
        const int column = startAxis == GridAxis::Horizontal ? k % columns : k / rows;
        const int row = startAxis == GridAxis::Horizontal ? k / columns : k % rows;
        RectTransform& cell = *cells[i];
        // Anchoring at our pivot makes the child's local position plain parent coordinates.
        cell.anchorMin = cell.anchorMax = own->pivot;
        cell.sizeDelta = cellSize;
        const float x = left + column * (cellSize.x + spacing.x) + cell.pivot.x * cellSize.x;
        // The position set is that of the cell's pivot, not its corner, and rows go down from the
        // top. With top 300, height 100, spacing 10 and pivot 0.5, row 1 gets 300 - 110 - 50 =
        // 140.
        const float y = top - row * (cellSize.y + spacing.y) - (1 - cell.pivot.y) * cellSize.y;
        cell.SetAnchoredPosition({x, y});
    }
}

}  // namespace engine
