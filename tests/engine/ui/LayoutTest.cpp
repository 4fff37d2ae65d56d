// LayoutTest.cpp: anchored rectangles, canvas scaling and grid layouts.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

namespace {
// Compares rectangles that the UI layout computes, in screen pixels with the origin at the bottom
// left and y growing upwards. Most tests build a RenderScene, put widgets on its 720 x 1280
// canvas, change anchors or grid settings and pass ScreenRect() to this helper. A widget starts
// centred on its parent, so 360 and 640, the middle of the canvas, recur in the expected numbers.
// Tests that read grid cells first force a rebuild or run a frame, since that is what moves the
// children.
void ExpectRect(Rect r, Rect want, const char* why = "") {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << why;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << why;
    EXPECT_NEAR(r.w, want.w, 1e-3f) << why;
    EXPECT_NEAR(r.h, want.h, 1e-3f) << why;
}
}  // namespace

TEST(CanvasScaler, MatchesWidthHeightOrALogBlendOfThem) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The blend averages the logarithms of the two ratios, not the ratios. 1440 x 1280 gives 2 and
    // 1, so halfway is the square root of 2. 360 x 2560 gives 0.5 and 2, which cancel to 1, where
    // a plain average would give 1.25.
    const Case cases[] = {
        {{720, 1280}, 0, 1},    {{1080, 1920}, 0, 1.5f}, {{1080, 1920}, 1, 1.5f},
        {{1440, 1280}, 0, 2},   {{1440, 1280}, 1, 1},    {{1440, 1280}, 0.5f, 1.41421f},
        {{360, 2560}, 0.5f, 1},  // half as wide, twice as tall
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, {720, 1280}, c.match), c.scale, 1e-4f)
            << c.screen.x << " x " << c.screen.y << " at " << c.match;
}

TEST(RectTransform, TheCanvasCoversTheScreenInReferencePixels) {
    RenderScene scene;
    Screen::SetSize(1080, 1920);
    auto canvas = RectTransform::Of(*scene.Canvas());
    ExpectRect(canvas->ScreenRect(), {0, 0, 1080, 1920});
    // size() stays in reference units while ScreenRect() is in pixels: 1080 / 1.5 = 720.
    EXPECT_NEAR(canvas->size().x, 720, 1e-3f);
    EXPECT_NEAR(canvas->ScreenScale(), 1.5f, 1e-5f);
}

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    RenderScene scene;
    auto rt = RectTransform::Of(*scene.Widget({100, 50}));
    ExpectRect(rt->ScreenRect(), {310, 615, 100, 50}, "centred");

    // The position places the pivot relative to the anchor, still the canvas centre. The top-left
    // corner lands at (370, 620), and the rectangle's y is its lower edge, 620 - 50 = 570.
    rt->pivot = {0, 1};
    rt->SetAnchoredPosition({10, -20});
    ExpectRect(rt->ScreenRect(), {370, 570, 100, 50}, "top-left pivot");
    EXPECT_EQ(rt->transform().localPosition().x, 10)
        << "the anchored position is the local position";

    // With the anchors apart, sizeDelta is added to the distance between them: 720 - 40 = 680
    // wide. Vertically they coincide, so the height is the delta itself, 80. The pivot sits at x
    // 360, which puts the left edge at 360 - 340 = 20.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {-40, 80};
    rt->SetAnchoredPosition({0, 30});
    ExpectRect(rt->ScreenRect(), {20, 30, 680, 80}, "stretched along the bottom");

    rt->Stretch();
    ExpectRect(rt->ScreenRect(), {0, 0, 720, 1280}, "over the whole parent");
    // The anchors still span the parent, so SetSize has to store the difference from 720 to reach
    // 300.
    rt->SetSize({300, 200});
    EXPECT_NEAR(rt->size().x, 300, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta.x, 300 - 720, 1e-3f);
}

TEST(RectTransform, ChildrenFollowTheirParentsAnchorsAndScale) {
    RenderScene scene;
    auto parent = scene.Widget({400, 400});
    // The scaled parent covers 200 x 200 pixels, so its top-right corner is at (460, 740). The
    // child shrinks to 50 x 50 as well and is centred on that corner, which is why ScreenToLocal
    // of the corner gives zero.
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto child = scene.Widget({100, 100}, {0, 0}, parent);
    auto rt = RectTransform::Of(*child);
    rt->anchorMin = rt->anchorMax = {1, 1};  // the parent's top-right corner
    ExpectRect(rt->ScreenRect(), {360 + 100 - 25, 640 + 100 - 25, 50, 50});
    const Vec2 local = rt->ScreenToLocal({460, 740});
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST(GridLayoutGroup, PlacesActiveChildrenInRowsFromTheTopLeft) {
    RenderScene scene;
    auto grid = scene.Widget({400, 400});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    // The cell size replaces the children's own 10 x 10. Columns are 100 + 20 apart and rows 50 +
    // 10, so the second row's lower edge is 110 below the top.
    layout->cellSize = {100, 50};
    layout->spacing = {20, 10};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 3;
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(RectTransform::Of(*scene.Widget({10, 10}, {0, 0}, grid)));
    cells[1]->sceneObject().SetActive(false);  // skipped: the others close up
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*grid));

    const float left = 360 - 200, top = 640 + 200;
    ExpectRect(cells[0]->ScreenRect(), {left, top - 50, 100, 50}, "first");
    ExpectRect(cells[2]->ScreenRect(), {left + 120, top - 50, 100, 50}, "second");
    ExpectRect(cells[3]->ScreenRect(), {left + 240, top - 50, 100, 50}, "third");
    ExpectRect(cells[4]->ScreenRect(), {left, top - 110, 100, 50}, "next row");
}

TEST(GridLayoutGroup, CountsColumnsAndRowsByItsConstraint) {
    struct Case {
        GridConstraint constraint;
        GridAxis axis;
        int count, children, columns, rows;
    };
    // The count that is not fixed is rounded up: 10 children in 4 columns need 3 rows, 15 in 2
    // rows need 8 columns. A flexible grid fills its start axis first, and 2 children take only 2
    // columns although 3 would fit.
    const Case cases[] = {
        {GridConstraint::FixedColumnCount, GridAxis::Horizontal, 4, 10, 4, 3},
        {GridConstraint::FixedRowCount, GridAxis::Horizontal, 2, 15, 8, 2},
        {GridConstraint::Flexible, GridAxis::Horizontal, 0, 10, 3,
         4},  // 3 cells of 100 + 2 gaps fit 330
        {GridConstraint::Flexible, GridAxis::Vertical, 0, 10, 4, 3},  // 3 rows of 100 fit 330 too
        {GridConstraint::Flexible, GridAxis::Horizontal, 0, 2, 2, 1},
    };
    RenderScene scene;
    auto grid = scene.Widget({330, 330})->AddComponent<GridLayoutGroup>();
    grid->spacing = {10, 10};
    for (const Case& c : cases) {
        grid->constraint = c.constraint;
        grid->startAxis = c.axis;
        grid->constraintCount = c.count;
        int columns = 0, rows = 0;
        grid->GridSize(c.children, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.children << " children";
        EXPECT_EQ(rows, c.rows) << c.children << " children";
    }
}

TEST(GridLayoutGroup, VerticalStartAxisFillsColumnsAndAlignmentCentresTheBlock) {
    RenderScene scene;
    auto grid = scene.Widget({600, 300});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 100};
    // Two rows filled downwards put the third child at the top of a second column. The block is
    // centred on (360, 640), so it starts at x 260 and its lower row at y 540.
    layout->constraint = GridConstraint::FixedRowCount;
    layout->constraintCount = 2;
    layout->startAxis = GridAxis::Vertical;
    layout->childAlignment = TextAlignment::MiddleCenter;
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(RectTransform::Of(*scene.Widget({10, 10}, {0, 0}, grid)));
    scene.engine.Frame(1 / 60.0f);  // grids lay out every frame too
    // A block of 2 x 2 cells (200 x 200) in the middle of the 600 x 300 rectangle.
    ExpectRect(cells[0]->ScreenRect(), {260, 640, 100, 100}, "top of the first column");
    ExpectRect(cells[1]->ScreenRect(), {260, 540, 100, 100}, "below it");
    ExpectRect(cells[2]->ScreenRect(), {360, 640, 100, 100}, "second column");
}
