// GridLayoutGroup.h: lays the active children of a rectangle out in a grid of equal cells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

/// Children become `cellSize` big, `spacing` apart, inside the padding. With a fixed count
/// the grid has that many columns (or rows); flexible fits as many columns as the width holds.
/// `startAxis` Horizontal fills a row before the next. The block of cells sits in the
/// rectangle by `childAlignment`. Lays out every frame and on `LayoutRebuilder` demand.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    /// Places the children now.
    void Layout();
    /// Columns and rows for `children` cells.
    void GridSize(int children, int& columns, int& rows) const;

    void OnFrame() override { Layout(); }
};

}  // namespace engine
