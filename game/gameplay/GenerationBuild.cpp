// GenerationBuild.cpp: laying out a board: squares, edge marks, the coded exit and its runway,
// coins.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Main.h"
#include "game/core/Models.h"
#include "game/core/PlayObserver.h"
#include "game/gameplay/Generation.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {
SpriteRenderer& SpriteOf(SceneObject& object) { return *object.GetComponent<SpriteRenderer>(); }
SceneObject& EdgeMarkOf(SceneObject& square) { return *square.GetChild(0); }

// Throws for a cell off the board instead of reading past it. The column is checked against its
// own row's length, so rows of unequal length are handled.
int32_t CellAt(const Board& map, int32_t row, int32_t col) {
    if (row < 0 || row >= static_cast<int32_t>(map.size()) || col < 0 ||
        col >= static_cast<int32_t>(map[row].size()))
        throw engine::IndexOutOfRangeError("cell (" + std::to_string(row) + ", " +
                                           std::to_string(col) + ") is off the board");
    return map[row][col];
}

/// Whether the cell's top edge is open to the wall above it, or to the board's top.
bool WallAbove(const Board& map, int32_t row, int32_t col) {
    // Row 0 is settled first, so CellAt is not asked for row -1 here.
    return row == 0 || CellAt(map, row - 1, col) == Wall;
}

/// A mark over one cell: a clone of `mark` the cell's size, just in front of the board.
Ref<SceneObject> PlaceMark(engine::Engine& engine, const engine::Template& mark, Vec2 centre,
                           Vec2 cellSize) {
    Ref<SceneObject> placed = engine.Clone(mark);
    placed->transform().SetLocalScale({cellSize.x, cellSize.y, 1});
    placed->transform().SetPosition({centre.x, centre.y, -0.5f});
    return placed;
}
}  // namespace

// Reacts to GeneratorLoadMap alone. Payload entry 0 is the board and entry 1 the spawn cell, with
// x as the column and y as the row.
void Generation::OnNotification(GameEvents ev, const engine::Component*, const Payload& data) {
    if (ev != GameEvents::GeneratorLoadMap) return;
    BoardRef board = data.Board(0);
    engine::GridPoint point = data.Point(1);
    SetMap(board, point);
}

const engine::Color& Generation::Palette(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(HeihtColors.size()))
        throw engine::IndexOutOfRangeError("palette entry " + std::to_string(index) + " of " +
                                           std::to_string(HeihtColors.size()));
    return HeihtColors[index];
}

void Generation::ShowEdgeMark(SceneObject& square) { EdgeMarkOf(square).SetActive(true); }

// Takes column then row. The board is centred on the world origin and rows run downwards, hence
// the negated y. On a 5 x 5 board in a 5 x 5 world, cell (0, 0) lands at (-2, 2) and cell (4, 4)
// at (2, -2).
engine::Vec2 Generation::ConvertToWorld(int32_t x, int32_t y) const {
    const float W = WorldsScreenSize.x, H = WorldsScreenSize.y, w = elementSize.x,
                h = elementSize.y;
    return {w * 0.5f + (w * x - W * 0.5f), -(h * 0.5f + (h * y - H * 0.5f))};
}

// Inverse of ConvertToWorld, but the arguments are swapped: x is the world height and y the world
// abscissa, so callers pass (p.y, p.x). The result holds the column in x and the row in y. With
// cells of size 1 on a 5 x 5 board, (2, -2) gives column 0, row 0. The casts cut towards zero, so
// a point less than a cell beyond the left or top edge still gives 0.
engine::GridPoint Generation::ConvertToMatrix(float x, float y) const {
    const float W = WorldsScreenSize.x, H = WorldsScreenSize.y;
    return {static_cast<int32_t>((y + W * 0.5f) / elementSize.x),
            static_cast<int32_t>((H * 0.5f - x) / elementSize.y)};
}

// The cell's centre, lowered by about 0.078 of a cell's width. The drop must stay under half a
// cell's height, or BallInTarget would see the resting ball in the row below and no further move
// would be taken.
engine::Vec3 Generation::RestingPoint(int32_t row, int32_t col) const {
    const float W = WorldsScreenSize.x, H = WorldsScreenSize.y, w = elementSize.x,
                h = elementSize.y;
    return {w * 0.5f + (w * col - W * 0.5f), w / -12.85714f - (h * 0.5f + (h * row - H * 0.5f)), 0};
}

// Takes row then column. The ball first jumps to its previous target, so a glide starts from there
// even if the last one had not quite finished. Only the target is set here; OnFrame moves the ball
// towards it.
void Generation::PersonGoTo(int32_t x, int32_t y) {
    Pers->transform().SetPosition({MetaPosition.x, MetaPosition.y, 0});
    Vec3 rest = RestingPoint(x, y);
    MetaPosition = {rest.x, rest.y};
    ActivePosition = {static_cast<float>(x), static_cast<float>(y)};
}

// Both step counts are cleared together, since SetMap copies psteps into each new state. Matching
// lastActive to ActivePosition matters because RequestMove compares them to decide whether a move
// gets its sound and camera bump.
void Generation::OnStart() {
    psteps = 0;
    state_.steps = 0;  // the start of a board not yet played: nothing to tell
    lastActive = ActivePosition;
}

void Generation::SetMap(BoardRef map, engine::GridPoint point) {
    PlayBtn->SetActive(true);
    // This also drops haveMap, so OnFrame handles no cells or input until the new board is
    // complete, even if one of the checks below throws.
    if (!tempCells.empty()) ClearPlace();
    for (auto& star : Stars->children()) star->GetChild(0)->SetActive(true);
    stars = 3;
    // Must be empty before Generate, because SpawnCoin uses the list's size as the next slot's
    // index.
    CoinG.clear();
    for (auto& slot : CoinHolder->children()) slot->GetChild(0)->SetActive(false);
    Map = map;
    if (!Map) throw engine::NullReferenceError("no board to build");
    if (Map->empty()) throw engine::IndexOutOfRangeError("the board has no rows");
    // The first row's length sets the cell width for the whole board.
    elementSize = {WorldsScreenSize.x / static_cast<float>((*Map)[0].size()),
                   WorldsScreenSize.y / static_cast<float>(Map->size())};
    Pers->transform().SetPosition({MetaPosition.x, MetaPosition.y, 0});
    // The solver gives the hints and finds dead ends; a board it cannot take (rows of unequal
    // length) is played without them.
    search_.reset();  // before the solver it searches
    solver_.reset();
    try {
        // Done before Generate, which overwrites *Map with the built codes: the solver is handed
        // the file codes.
        solver_.emplace(*Map, point);
    } catch (const engine::EngineError&) {
    }
    // The saved states belong to the previous board.
    undo_.clear();
    Generate(*Map);
    PersonGoTo(point.y, point.x);
    // The glide onto the spawn cell visits nothing.
    slidePath_.clear();
    visited_ = 0;
    haveMap = true;
    // Counted after Generate, which fills CoinG through SpawnCoin.
    coinsStart = static_cast<int32_t>(CoinG.size());
    if (auto models = main()->models()) bestSteps_ = models->currentMapModel.maxSteps;
    resultShown_ = false;
    // The build resets neither the steps nor a pause: the new state carries them.
    BoardState start =
        StartState(std::make_shared<const Board>(*Map), {point.y, point.x}, coinsStart, Rich);
    start.steps = psteps;
    start.paused = state_.paused;
    state_ = std::move(start);
    // Recorded before a frame can call ShowOpenExit, which changes these flags. ShowClosedExit
    // restores them by index, so the order must match OutCells.
    closedRunway_.clear();
    for (auto& square : OutCells)
        closedRunway_.emplace_back(square->activeSelf(), square->GetChild(0)->activeSelf());
    // Needs the new state_ and solver_, so it follows both. It only sets the search up;
    // GoOnAdvising runs it from OnFrame.
    Advise();
    main()->Notify(GameEvents::MapStarted, this, Payload{});
    // Checked after MapStarted has gone out, as a listener may have asked for another scene.
    if (!engine().sceneLoadPending())
        PlayObserver::TellAll(engine(), [&](PlayObserver& o) { o.OnBoardState(nullptr, state_); });
}

void Generation::Generate(Board& map) {
    // The built codes (exits by their side, coins numbered) replace the file codes at the end;
    // the layout reads the file codes.
    Board built = map;
    CodeBoard(built);
    const int32_t rowCount = static_cast<int32_t>(map.size());
    const float w = elementSize.x, h = elementSize.y;
    for (int32_t r = 0; r < rowCount; ++r) {
        for (int32_t c = 0; c < static_cast<int32_t>(map[r].size()); ++c) {
            const int32_t code = map[r][c];
            Ref<SceneObject> square = engine().Clone(Square);
            tempCells.push_back(square);
            square->transform().SetLocalScale({w, h, 0});
            Vec2 centre = ConvertToWorld(c, r);
            square->transform().SetPosition({centre.x, centre.y, 0});
            SpriteRenderer& mark = SpriteOf(EdgeMarkOf(*square));
            mark.drawMode = engine::SpriteDrawMode::Simple;
            mark.color = Palette(2);
            SpriteRenderer& cell = SpriteOf(*square);
            // Codes 0 to 2 pick the palette entry of the same number, and higher ones are drawn as
            // road. Walls are then made fully transparent.
            cell.color = Palette(code < 3 ? code : 0);
            if (code == Wall) cell.color = {0, 0, 0, 0};
            PlaceWay(map, *square, r, c);

            if (code == Exit) {
                TheOut = {0, 0, 0};
                const int32_t side = built[r][c];
                if (side == kExitTop) {
                    ShowEdgeMark(*square);
                    TheOut = {0, h, 0};
                    // A top exit's own square goes in ahead of its runway, because ShowOpenExit
                    // hides the edge mark of OutCells[0] for that side. For other sides the list
                    // starts with the first runway square.
                    OutCells.push_back(square);
                } else if (side == kExitBottom || side == kExitLeft || side == kExitRight) {
                    if (CellAt(map, r - 1, c) == Wall) ShowEdgeMark(*square);
                    TheOut = side == kExitBottom ? Vec3{0, -h, 0}
                             : side == kExitLeft ? Vec3{-w, 0, 0}
                                                 : Vec3{w, 0, 0};
                }
                if (side != Exit) {
                    OutInt = side;
                    if (ClosedExitMark)
                        closedExitMarks_.push_back(
                            PlaceMark(engine(), ClosedExitMark, centre, elementSize));
                }
                square->SetActive(true);
                cell.color = Palette(0);
                const Vec3 exitPosition = square->transform().position();
                // Nine hidden squares lead outward, one cell apart. With cells of width 1 and a
                // right exit centred at x = 2, they sit at x = 3 to 11.
                for (int j = 1; j <= 9; ++j) {
                    Ref<SceneObject> runway = engine().Clone(Square);
                    runway->SetActive(false);
                    tempCells.push_back(runway);
                    OutCells.push_back(runway);
                    runway->transform().SetLocalScale({w, h, 0});
                    runway->transform().SetPosition(exitPosition + TheOut * static_cast<float>(j));
                    SpriteOf(*runway).color = Palette(0);
                    // A sideways runway carries the edge line on along its top.
                    if (side == kExitRight || side == kExitLeft) {
                        SceneObject& runwayMark = EdgeMarkOf(*runway);
                        runwayMark.SetActive(true);
                        SpriteOf(runwayMark).color = Palette(2);
                        SpriteOf(runwayMark).drawMode = engine::SpriteDrawMode::Simple;
                    }
                }
            }
            if (code == CellType::Coin) {
                // One coin is enough to close the exit; TakeCoinAt opens it again at the first
                // coin taken.
                Rich = false;
                PlaceWay(map, *square, r, c);
                SpawnCoin(r, c, elementSize);
                if (WallAbove(map, r, c)) ShowEdgeMark(*square);
            }
            if (code == kDeadlyCode) {
                if (WallAbove(map, r, c)) ShowEdgeMark(*square);
                PlaceWay(map, *square, r, c);
                if (DeadlyMark)
                    tempCells.push_back(PlaceMark(engine(), DeadlyMark, centre, elementSize));
            }
        }
    }
    // Left until last, since the loop compares neighbours with the file codes. From here on Map
    // holds built codes, which CheckPerssPos and VisitPassedCells read.
    map = std::move(built);
}

// Takes row then column, and acts on Road cells only. Generate shows the edge marks of exits,
// coins and deadly cells itself.
void Generation::PlaceWay(const Board& map, SceneObject& square, int32_t x, int32_t y) {
    if (CellAt(map, x, y) != Road) return;
    if (!WallAbove(map, x, y)) return;
    SceneObject& mark = EdgeMarkOf(square);
    mark.SetActive(true);
    SpriteOf(mark).color = Palette(2);
}

// Coins fill the slots from the first, while TakeCoinAt marks them from the last: with three
// coins, the first one taken marks slot 2.
void Generation::SpawnCoin(int32_t x, int32_t y, engine::Vec2) {
    Ref<SceneObject> coin = MakeCoinObject(x, y);
    CoinHolder->GetChild(static_cast<int>(CoinG.size()))->SetActive(true);
    CoinG.push_back(coin);
}

// Also used by DrawCoins to bring back a coin after an undo. TakeCoinAt and DrawCoins recognise a
// coin by the cell its position falls in, so it must stay inside its cell. Its z of -1 puts it in
// front of the marks at -0.5.
Ref<SceneObject> Generation::MakeCoinObject(int32_t row, int32_t col) {
    Ref<SceneObject> coin = engine().Clone(Coin);
    coin->transform().SetLocalScale({0.2f, 0.2f, 0});
    Vec2 centre = ConvertToWorld(col, row);
    coin->transform().SetPosition({centre.x, centre.y, -1});
    return coin;
}

void Generation::ClearPlace() {
    for (auto& square : tempCells) engine().Destroy(square);
    tempCells.clear();
    for (auto& square : OutCells) engine().Destroy(square);
    OutCells.clear();
    for (auto& coin : CoinG) engine().Destroy(coin);
    CoinG.clear();
    for (auto& gate : closedExitMarks_) engine().Destroy(gate);
    closedExitMarks_.clear();
    closedRunway_.clear();
    haveMap = false;
}

}  // namespace slipway
