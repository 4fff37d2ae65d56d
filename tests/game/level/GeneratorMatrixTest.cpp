// GeneratorMatrixTest.cpp: the editor grid: its shape, its reading as a Board, the click
// cycle on an immediate-mode press and who sees the press after a cell took it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GeneratorMatrix.h"

using namespace slipway;
using engine::GuiEvent;
using engine::GuiEventType;

namespace {

// Runs one event through `draw` as an immediate-mode pass would.
template <class Draw>
void Pass(engine::ImmediateGui& gui, GuiEvent& event, Draw draw) {
    gui.onGui = draw;
    gui.Dispatch(event);
}

}  // namespace

TEST(GeneratorMatrixTest, StartsAsSevenBySevenRoadAndIsTheLastMade) {
    engine::Engine e;
    auto first = e.CreateObject("a")->AddComponent<GeneratorMatrix>();
    auto grid = e.CreateObject("b")->AddComponent<GeneratorMatrix>();
    EXPECT_EQ(GeneratorMatrix::matrix.Get(), grid.Get());
    grid->Init();
    EXPECT_EQ(grid->GetDoubleList(), Board(7, BoardRow(7, Road)));
}

TEST(GeneratorMatrixTest, ANonSquareGridReadsBackAsDrawn) {
    engine::Engine e;
    auto grid = e.CreateObject("grid")->AddComponent<GeneratorMatrix>();
    grid->width = 4;   // columns
    grid->height = 2;  // rows
    grid->Init();
    grid->Array[3][0] = Exit;  // x = 3, y = 0: the top row's right end
    grid->Array[1][1] = Coin;  // the bottom row's second cell
    EXPECT_EQ(grid->GetDoubleList(), (Board{{0, 0, 0, Exit}, {0, Coin, 0, 0}}));
}

TEST(GeneratorMatrixTest, APressInsideTheCellCyclesItsCodeAndConsumesThePress) {
    engine::Engine e;
    auto gui = e.CreateObject("gui")->AddComponent<engine::ImmediateGui>();
    const engine::Rect cell{10, 10, 20, 20};
    struct Case {
        GuiEventType type;
        engine::Vec2 at;
        int32_t before, after;
        bool taken;
    };
    const Case cases[] = {
        {GuiEventType::MouseDown, {15, 15}, Road, Wall, true},
        {GuiEventType::MouseDown, {15, 15}, Wall, Exit, true},
        {GuiEventType::MouseDown, {15, 15}, Exit, Coin, true},
        {GuiEventType::MouseDown, {15, 15}, Coin, Road, true},
        {GuiEventType::MouseDown,
         {15, 15},
         kDeadlyCode,
         Road,
         true},                                                  // past the cycle: back to road
        {GuiEventType::MouseDown, {5, 15}, Coin, Coin, false},   // outside
        {GuiEventType::MouseDown, {30, 15}, Coin, Coin, false},  // the right edge is outside
        {GuiEventType::Repaint, {15, 15}, Coin, Coin, false},
        {GuiEventType::Used, {15, 15}, Coin, Coin, false},
    };
    for (const Case& c : cases) {
        GuiEvent event{c.type, c.at};
        int32_t code = -1;
        bool changed = false;
        Pass(*gui, event, [&] {
            code = GeneratorMatrix::DrawDoubleList(cell, c.before);
            changed = engine::Gui::changed();
        });
        EXPECT_EQ(code, c.after) << c.before << " at " << c.at.x;
        EXPECT_EQ(changed, c.taken);
        EXPECT_EQ(event.type == GuiEventType::Used, c.taken || c.type == GuiEventType::Used);
    }
    // Outside any pass there is no event: nothing changes.
    EXPECT_EQ(GeneratorMatrix::DrawDoubleList(cell, Wall), Wall);
}

TEST(GeneratorMatrixTest, ALaterCellUnderTheSamePressSeesItTaken) {
    engine::Engine e;
    auto gui = e.CreateObject("gui")->AddComponent<engine::ImmediateGui>();
    GuiEvent press{GuiEventType::MouseDown, {12, 12}};
    int32_t first = Road, second = Road;
    Pass(*gui, press, [&] {
        first = GeneratorMatrix::DrawDoubleList({0, 0, 20, 20}, first);
        second = GeneratorMatrix::DrawDoubleList({10, 10, 20, 20}, second);  // overlaps the first
    });
    EXPECT_EQ(first, Wall);
    EXPECT_EQ(second, Road);
}

TEST(GeneratorMatrixTest, AFramePressReachesTheCellUnderThePointer) {
    engine::Engine e;
    auto canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();  // 720 x 1280 on the default screen: scale 1
    auto panel = canvas->CreateChild("Grid");
    panel->AddComponent<engine::RectTransform>()->SetCentered({200, 100});  // centred
    auto gui = panel->AddComponent<engine::ImmediateGui>();
    auto grid = panel->AddComponent<GeneratorMatrix>();
    grid->width = 2;
    grid->height = 1;
    grid->Init();
    gui->onGui = [&] {
        for (int x = 0; x < 2; ++x) {
            const engine::Rect cell{x * 100.0f, 0, 100, 100};
            grid->Array[x][0] = GeneratorMatrix::DrawDoubleList(cell, grid->Array[x][0]);
            engine::Gui::DrawRect(cell, GeneratorMatrix::PickCellColor(grid->Array[x][0]));
        }
    };
    // The right half of the panel: screen x 360 .. 460, y 590 .. 690 (y up).
    e.input().TouchBegan({410, 600});
    e.Frame(0.02f);
    EXPECT_EQ(grid->GetDoubleList(), (Board{{Road, Wall}}));
    e.input().TouchEnded({410, 600});
    e.Frame(0.02f);
    e.Frame(0.02f);
    EXPECT_EQ(grid->GetDoubleList(), (Board{{Road, Wall}}));  // one press, one step
    // The cells are drawn where they are clicked: the wall's square in the right half, in pixels
    // from the top-left of the 720 x 1280 screen.
    const engine::DrawList frame = engine::BuildFrameDrawList(e);
    ASSERT_EQ(frame.ops.size(), 2u);
    EXPECT_EQ(frame.ops[1].color, GeneratorMatrix::PickCellColor(Wall));
    EXPECT_EQ(frame.ops[1].centre, (engine::Vec2{410, 640}));
    EXPECT_EQ(frame.ops[1].size, (engine::Vec2{100, 100}));
}

TEST(GeneratorMatrixTest, PickCellColorLogsAnUnknownCode) {
    engine::LogCapture log;
    EXPECT_EQ(GeneratorMatrix::PickCellColor(Coin),
              (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(GeneratorMatrix::PickCellColor(4), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(log.Count("Bad argument value. Return Color.Red"), 1);
}
