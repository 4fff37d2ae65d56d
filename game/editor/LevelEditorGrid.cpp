// LevelEditorGrid.cpp: the grid pass: cells, their numbers, the road, and presses and drags.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/RectTransform.h"
#include "game/editor/LevelEditor.h"
#include "game/level/GeneratorMatrix.h"

namespace slipway {
namespace {

using engine::Color;
using engine::Gui;
using engine::GuiEventType;

constexpr float kGap = 3;     // between cells, reference pixels
constexpr float kAxis = 30;   // the band above and left of the board for the cell numbers
constexpr float kMargin = 6;  // the board's backing beyond its cells
constexpr Color kBoardBack = Color::Rgba8(20, 30, 42);
constexpr Color kDeadEnd = Color::Rgba8(255, 140, 0);
constexpr Color kBall = Color::Rgba8(255, 255, 255);
constexpr Color kBallRim = Color::Rgba8(36, 52, 71);
constexpr Color kTrail = Color::Rgba8(46, 204, 113, 110);
constexpr Color kTrailLast = Color::Rgba8(46, 204, 113, 200);
constexpr Color kArrowInk = Color::Rgba8(20, 30, 42);
constexpr const char* kArrows[] = {"\u2193", "\u2191", "\u2192", "\u2190"};  // Direction order

engine::Rect Inset(engine::Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

engine::Rect LevelEditor::CellRect(engine::GridPoint cell) const {
    const engine::Vec2 area = grid->GetComponent<engine::RectTransform>()->size();
    const float w = area.x - kAxis, h = area.y - kAxis;
    const float side = std::floor(std::min(w / session->width(), h / session->height()));
    const float left = kAxis + std::floor((w - side * session->width()) / 2);
    const float top = kAxis + std::floor((h - side * session->height()) / 2);
    return {left + cell.x * side, top + cell.y * side, side, side};
}

std::optional<engine::GridPoint> LevelEditor::CellAt(engine::Vec2 point) const {
    const engine::Rect first = CellRect({0, 0});
    const int32_t x = static_cast<int32_t>(std::floor((point.x - first.x) / first.w));
    const int32_t y = static_cast<int32_t>(std::floor((point.y - first.y) / first.h));
    if (!session->OnBoard({x, y})) return std::nullopt;
    return engine::GridPoint{x, y};
}

void LevelEditor::DrawGrid() {
    engine::GuiEvent* event = Gui::current();
    if (!event) return;
    EditorSession& s = *session;
    if (event->type == GuiEventType::Repaint) {
        const engine::Rect first = CellRect({0, 0});
        const engine::Rect last = CellRect({s.width() - 1, s.height() - 1});
        Gui::DrawRect(
            {first.x - kMargin, first.y - kMargin, last.x + last.w - first.x + 2 * kMargin,
             last.y + last.h - first.y + 2 * kMargin},
            kBoardBack, engine::SpriteShape::RoundedSquare);
        // The cells are numbered as the files count them: x along the top, y down the side.
        const int font = static_cast<int>(std::min(18.0f, first.w * 0.42f));
        for (int32_t x = 0; x < s.width(); ++x) {
            const engine::Rect r = CellRect({x, 0});
            Gui::Label({r.x, r.y - kAxis, r.w, kAxis - kMargin}, std::to_string(x), font,
                       palette.numbers);
        }
        for (int32_t y = 0; y < s.height(); ++y) {
            const engine::Rect r = CellRect({0, y});
            Gui::Label({r.x - kAxis, r.y, kAxis - kMargin, r.h}, std::to_string(y), font,
                       palette.numbers);
        }
        const std::optional<engine::GridPoint> over = CellAt(event->mousePosition);
        if (over != hovered_) {
            hovered_ = over;
            dirty_ = true;
        }
    }
    // One call per cell. With the grid's cycle each cell is the grid painter's own control; the
    // palette's kinds take the press themselves, and the drag that follows it.
    const bool press = event->type == GuiEventType::MouseDown;
    const std::optional<engine::GridPoint> pressed =
        press ? CellAt(event->mousePosition) : std::nullopt;
    for (int32_t y = 0; y < s.height(); ++y)
        for (int32_t x = 0; x < s.width(); ++x) {
            const engine::GridPoint cell{x, y};
            const int32_t code = s.CellAt(cell);
            if (s.tool == EditorTool::Cycle) {
                const int32_t next = GeneratorMatrix::DrawDoubleList(CellRect(cell), code);
                if (next != code) {
                    s.EndStroke();
                    s.SetCell(cell, next);
                    dirty_ = true;
                }
            } else if (pressed && *pressed == cell && event->type == GuiEventType::MouseDown) {
                Gui::MarkChanged();
                event->Use();
                PressCell(cell, false);
            }
            DrawCell(cell, s.CellAt(cell));
        }
    if (event->type == GuiEventType::Repaint && roadShown_) DrawRoad();
}

void LevelEditor::DrawCell(engine::GridPoint cell, int32_t code) {
    const engine::Rect r = Inset(CellRect(cell), kGap / 2);
    const float side = r.w;
    // The grid painter's colours for its four codes; a deadly cell (and any code a hand-made file
    // may hold) has its own, so nothing is logged on every frame.
    const bool painted = code >= Road && code <= Coin;
    const Color fill = painted               ? GeneratorMatrix::PickCellColor(code)
                       : code == kDeadlyCode ? palette.deadly
                                             : palette.unknown;
    Gui::DrawRect(r, fill, engine::SpriteShape::RoundedSquare);
    const int font = static_cast<int>(side * 0.42f);
    if (code == Coin)
        Gui::DrawRect(Inset(r, side * 0.28f), palette.coinCore, engine::SpriteShape::Circle);
    if (code == Exit) Gui::Label(r, "EXIT", static_cast<int>(side * 0.26f), {1, 1, 1, 1}, true);
    if (code == kDeadlyCode) Gui::Label(r, "\u2715", font, {1, 1, 1, 1}, true);
    if (!painted && code != kDeadlyCode)  // a code of no kind: it says which
        Gui::Label(r, std::to_string(code), static_cast<int>(side * 0.34f), {1, 1, 1, 1}, true);
    const LevelAnalysis& analysis = session->analysis();
    if (analysis.deadEnd && *analysis.deadEnd == cell)
        Gui::DrawRect(Inset(r, side * 0.36f), kDeadEnd, engine::SpriteShape::Circle);
    for (const engine::GridPoint& coin : analysis.unreachableCoins)
        if (coin == cell) Gui::Label(r, "?", font, {1, 1, 1, 1}, true);
    if (cell == session->spawn()) {
        // While the road shows the ball on its way, its start is only a ring.
        Gui::DrawRect(Inset(r, side * 0.14f), kBallRim, engine::SpriteShape::Circle);
        if (!roadShown_ || roadStep_ == 0)
            Gui::DrawRect(Inset(r, side * 0.19f), kBall, engine::SpriteShape::Circle);
        else
            Gui::DrawRect(Inset(r, side * 0.19f), fill, engine::SpriteShape::Circle);
    }
}

void LevelEditor::DrawRoad() {
    const std::vector<RoadMove>& road = session->analysis().road;
    const size_t made = std::min(roadStep_, road.size());
    for (size_t m = 0; m < made; ++m) {
        const bool latest = m + 1 == made;
        for (const engine::GridPoint& cell : road[m].passed) {
            const engine::Rect r = Inset(CellRect(cell), kGap / 2);
            Gui::DrawRect(r, latest ? kTrailLast : kTrail, engine::SpriteShape::RoundedSquare);
            if (latest)
                Gui::Label(r, kArrows[static_cast<int>(road[m].direction)],
                           static_cast<int>(r.w * 0.5f), kArrowInk, true);
        }
    }
    // Where the ball stopped on the way, numbered by move.
    for (size_t m = 0; m + 1 < made; ++m) {
        const engine::Rect r = Inset(CellRect(road[m].rest), kGap / 2);
        Gui::Label({r.x, r.y, r.w * 0.4f, r.h * 0.4f}, std::to_string(m + 1),
                   static_cast<int>(r.w * 0.28f), kArrowInk, true);
    }
    if (made == 0) return;
    const engine::Rect r = Inset(CellRect(road[made - 1].rest), kGap / 2);
    Gui::DrawRect(Inset(r, r.w * 0.14f), kBallRim, engine::SpriteShape::Circle);
    Gui::DrawRect(Inset(r, r.w * 0.19f), kBall, engine::SpriteShape::Circle);
}

void LevelEditor::PressCell(engine::GridPoint cell, bool secondary) {
    session->EndStroke();
    const EditorTool kind = secondary ? EditorTool::Road : session->tool;
    session->BeginStroke();
    stroke_ = kind;
    strokeSecondary_ = secondary;
    strokeAt_ = cell;
    session->Paint(cell, kind);
    dirty_ = true;
}

void LevelEditor::DragTo(engine::GridPoint cell) {
    if (!stroke_ || cell == strokeAt_) return;
    // Every cell on the way, so a quick drag leaves no gaps.
    const int32_t dx = cell.x - strokeAt_.x, dy = cell.y - strokeAt_.y;
    const int32_t steps = std::max(std::abs(dx), std::abs(dy));
    for (int32_t i = 1; i <= steps; ++i) {
        const engine::GridPoint at{
            strokeAt_.x + static_cast<int32_t>(std::lround(double(dx) * i / steps)),
            strokeAt_.y + static_cast<int32_t>(std::lround(double(dy) * i / steps))};
        session->Paint(at, *stroke_);
    }
    strokeAt_ = cell;
    dirty_ = true;
}

}  // namespace slipway
