// LookTest.cpp: the high-contrast look measured on what is drawn (every piece of the
// board 7:1 against the ground it meets, every text 7:1 against its own), and the kinds of cell
// kept apart under three simulated colour-vision deficiencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawListDiff.h"
#include "engine/render/PngReader.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/FrameDrawList.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelPack.h"
#include "game/util/AccessSettings.h"
#include "scenes/Look.h"
#include "tests/support/contrast.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

namespace slipway {
namespace {

using testing::ContrastRatio;
using testing::Deficiency;
using testing::DeltaE;
using testing::Rgb;

// Every kind of cell beside the others: coins, deadly cells and the closed exit next to walls
// and road, the ball in the middle.
constexpr const char* kAllKinds =
    "#######\n"
    "#c.x..#\n"
    "#.#.#.#\n"
    "#x.o.cE\n"
    "#######";

/// The fixture board drawn in the normal or the high-contrast look.
struct DrawnBoard {
    explicit DrawnBoard(bool highContrast) : game({{kAllKinds}}) {
        AccessSettings::SetHighContrast(highContrast);
        game.engine->LoadSceneNow("Game");
        game.Frames(90);  // the ball glides onto its spawn
        frame = engine::Texture(engine::Screen::width(), engine::Screen::height());
        engine::RenderFrame(*game.engine, frame, texts);
    }
    const Generation& gen() const { return game.gen(); }
    const engine::Camera& camera() const { return *engine::Camera::Main(*game.engine); }
    /// Screen point (y up) of a world point.
    engine::Vec2 Screen(engine::Vec3 world) const { return camera().WorldToScreenPoint(world); }
    engine::Vec2 CellCentre(int row, int col) const {
        const engine::Vec2 c = gen().ConvertToWorld(col, row);
        return Screen({c.x, c.y, 0});
    }
    float CellPixels() const { return gen().elementSize.x / camera().WorldUnitsPerPixel(); }
    Rgb At(float x, float y) const {
        return Rgb::Of(frame.GetPixel(static_cast<int>(x), static_cast<int>(y)));
    }
    /// The ground of a cell: near its bottom left corner, clear of any piece and of the strip
    /// a wall above casts.
    Rgb Ground(int row, int col) const {
        const engine::Vec2 c = CellCentre(row, col);
        const float half = CellPixels() / 2;
        return At(c.x - half + 4, c.y - half + 4);
    }

    testing::GameFixture game;
    engine::TextCache texts;
    engine::Texture frame{0, 0};
};

bool Same(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) < 0.03 && std::abs(a.g - b.g) < 0.03 && std::abs(a.b - b.b) < 0.03;
}

/// The colours met along a line of pixels, each held for at least three pixels (the blended
/// pixels of an edge between them are passed over).
std::vector<Rgb> Runs(const std::vector<Rgb>& line) {
    std::vector<Rgb> runs;
    size_t start = 0;
    for (size_t i = 1; i <= line.size(); ++i) {
        if (i < line.size() && Same(line[i], line[start])) continue;
        if (i - start >= 3 && (runs.empty() || !Same(runs.back(), line[start])))
            runs.push_back(line[start]);
        start = i;
    }
    return runs;
}

/// The lowest contrast, over rays from `centre` out to the edge of its cell, between the last
/// colour of the piece and the ground of the cell it reaches; 0 when no ray reaches the ground
/// from the piece.
double EdgeContrast(const DrawnBoard& board, engine::Vec2 centre, int row, int col) {
    const engine::Vec2 cell = board.CellCentre(row, col);
    const float half = board.CellPixels() / 2 - 1.5f;
    const Rgb ground = board.Ground(row, col);
    double lowest = 0;
    bool any = false;
    for (int i = 0; i < 16; ++i) {
        const double turn = i * 3.14159265358979 / 8;
        const float dx = static_cast<float>(std::cos(turn)),
                    dy = static_cast<float>(std::sin(turn));
        std::vector<Rgb> line;
        std::pair<int, int> last{-1, -1};
        for (float t = 0;; t += 0.5f) {
            const float x = centre.x + dx * t, y = centre.y + dy * t;
            if (std::abs(x - cell.x) > half || std::abs(y - cell.y) > half) break;
            const std::pair<int, int> pixel{static_cast<int>(x), static_cast<int>(y)};
            if (pixel != last) line.push_back(board.At(x, y));  // each pixel once
            last = pixel;
        }
        const std::vector<Rgb> runs = Runs(line);
        if (runs.size() < 2 || !Same(runs.back(), ground)) continue;
        const double ratio = ContrastRatio(runs[runs.size() - 2], ground);
        lowest = any ? std::min(lowest, ratio) : ratio;
        any = true;
    }
    return lowest;
}

TEST(HighContrast, EveryPieceOfTheBoardStandsSevenToOneAgainstTheGroundItMeets) {
    DrawnBoard board(true);
    const Board& map = *board.gen().Map;
    const int rows = static_cast<int>(map.size()), cols = static_cast<int>(map[0].size());
    // Cells that meet: each pair of neighbours, the border cells with what lies beyond.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Rgb here = board.Ground(r, c);
            for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr >= rows || c + dc >= cols) continue;
                const Rgb there = board.Ground(r + dr, c + dc);
                if (Same(here, there)) continue;
                EXPECT_GE(ContrastRatio(here, there), 7)
                    << "cells " << r << "," << c << " and " << r + dr << "," << c + dc;
            }
        }
    const engine::Vec2 exit = board.CellCentre(3, 6);
    EXPECT_GE(ContrastRatio(board.Ground(3, 6), board.At(exit.x + board.CellPixels(), exit.y)), 7)
        << "the exit and the screen beyond it";
    // The pieces on their cells: coins, deadly cells, the closed exit, and the ball.
    struct Piece {
        const char* what;
        int row, col;
    };
    for (const Piece& p : {Piece{"coin", 1, 1}, Piece{"coin", 3, 5}, Piece{"deadly cell", 1, 3},
                           Piece{"deadly cell", 3, 1}, Piece{"closed exit", 3, 6}})
        EXPECT_GE(EdgeContrast(board, board.CellCentre(p.row, p.col), p.row, p.col), 7)
            << p.what << " at " << p.row << "," << p.col;
    const engine::Vec2 ball = board.Screen(board.gen().Pers->transform().position());
    EXPECT_GE(EdgeContrast(board, ball, 3, 3), 7) << "the ball";
}

/// One text op of the frame against its ground (what the frame draws but its texts): the
/// contrast of its glyphs, where they cover their pixel, against the pixels under them, the
/// lowest of all but the worst 2%; 0 for a text that shows nothing or lies under a panel or a
/// veil drawn after it.
double TextContrast(const engine::DrawList& list, size_t index, const engine::Texture& ground,
                    engine::TextCache& texts) {
    const engine::DrawOp& text = list.ops[index];
    const engine::PixelRect bounds = engine::OpBounds(text);
    if (bounds.empty() || text.color.a <= 0) return 0;
    const float cx = bounds.x + bounds.w / 2.0f, cy = bounds.y + bounds.h / 2.0f;
    for (size_t j = index + 1; j < list.ops.size(); ++j) {
        const engine::DrawOp& over = list.ops[j];
        if (over.kind == engine::DrawOp::Kind::Text || over.outline > 0 || over.color.a < 0.5f)
            continue;
        if (std::abs(cx - over.centre.x) < over.size.x / 2 &&
            std::abs(cy - over.centre.y) < over.size.y / 2)
            return 0;
    }
    engine::Texture drawn = ground;
    engine::Rasterizer(engine::PixelView::Of(drawn), texts, bounds).DrawOps({text});
    // Where the glyphs cover their pixel is read from the same text drawn white on black, so a
    // text in its ground's own colour counts as unreadable rather than as showing nothing.
    engine::Texture cover = ground;
    std::fill(cover.pixels.begin(), cover.pixels.end(), engine::Texture::Pack({0, 0, 0, 1}));
    engine::DrawOp probe = text;
    probe.color = {1, 1, 1, 1};
    engine::Rasterizer(engine::PixelView::Of(cover), texts, bounds).DrawOps({probe});
    std::vector<double> ratios;
    for (int y = std::max(0, bounds.y); y < std::min(ground.height, bounds.bottom()); ++y)
        for (int x = std::max(0, bounds.x); x < std::min(ground.width, bounds.right()); ++x) {
            const size_t at = static_cast<size_t>(y) * ground.width + x;
            if (Rgb::Of(cover.pixels[at]).r < 0.9) continue;
            ratios.push_back(ContrastRatio(Rgb::Of(drawn.pixels[at]), Rgb::Of(ground.pixels[at])));
        }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 50];
}

/// Every text of the frame that shows, with its lowest contrast.
std::map<std::string, double> TextContrasts(const engine::Engine& engine) {
    engine::TextCache texts;
    engine::DrawList list = engine::BuildFrameDrawList(engine);
    engine::DrawList ground = list;
    std::erase_if(ground.ops,
                  [](const engine::DrawOp& op) { return op.kind == engine::DrawOp::Kind::Text; });
    engine::Texture under(engine::Screen::width(), engine::Screen::height());
    engine::Rasterizer painter(under, texts);
    painter.PrepareTexts(list.ops);
    painter.Draw(ground);
    std::map<std::string, double> found;
    for (size_t i = 0; i < list.ops.size(); ++i) {
        if (list.ops[i].kind != engine::DrawOp::Kind::Text) continue;
        const double ratio = TextContrast(list, i, under, texts);
        if (ratio <= 0) continue;
        double& kept = found.emplace(list.ops[i].text, ratio).first->second;
        kept = std::min(kept, ratio);
    }
    return found;
}

TEST(HighContrast, EveryTextOfEveryScreenStandsSevenToOneAgainstItsGround) {
    testing::ShippedGame game("Splash", {{AccessSettings::kHighContrastKey, 1}});
    std::ostringstream low;
    size_t measured = 0;
    auto look = [&](const std::string& screen) {
        for (const auto& [text, ratio] : TextContrasts(*game.engine)) {
            ++measured;
            if (ratio < 7) low << "\n  " << screen << ": \"" << text << "\" " << ratio << ":1";
        }
    };
    auto open = [&](const std::string& scene, float seconds) {
        game.engine->LoadScene(scene);
        game.Seconds(seconds);
    };
    game.Seconds(1.0f);
    look("splash");
    game.Seconds(1.5f);
    look("menu");
    open("Game", 1);
    look("board");
    game.Key(engine::Key::Down);  // a step, a move the hint no longer gives
    game.engine->FindByName("PauseButton")->GetComponent<engine::Button>()->Click();
    game.Seconds(0.2f);
    look("paused board");
    game.engine->FindByName("PauseButton")->GetComponent<engine::Button>()->Click();
    game.Seconds(0.6f);
    game.Key(engine::Key::Up);
    game.Seconds(0.6f);
    game.Key(engine::Key::Right);
    game.Seconds(2);
    look("result panel");
    open("Shop", 0.3f);
    look("shop");
    open("Settings", 0.3f);
    look("settings");
    game.engine->FindByName("ClearResults")->GetComponent<engine::Button>()->Click();
    game.Seconds(0.1f);
    look("settings question");
    // The editor on a level with every kind of cell, and a code of no kind.
    game.data->editor = std::make_shared<EditorSession>(
        EditorSession::Open(LevelPack(game.data->assetsFolder).ReadLevel(20), 20));
    game.data->editor->SetCell({1, 1}, 7);
    open("Editor", 0.3f);
    look("editor");
    game.engine->FindByName("PackButton")->GetComponent<engine::Button>()->Click();
    game.Seconds(0.1f);
    look("editor's pack");
    EXPECT_GT(measured, 60u) << "the screens' texts were found and measured";
    EXPECT_TRUE(low.str().empty()) << "texts below 7:1:" << low.str();
}

TEST(HighContrast, TheSwitchIsOffUntilSetAndTheEditorTakesItWithoutWritingTheStore) {
    // The settings as a player reaches them, with keys: Shift+Tab to Settings, Tab to the
    // third switch (sound, vibration, high contrast) and Return.
    testing::EditorRun run;
    const auto script = run.scripts / "contrast.json";
    engine::testing::WriteFile(script, R"([{"wait": 2.2}, {"key": "backtab"}, {"key": "return"},
        {"wait": 0.3}, {"screenshot": "before.png"}, {"key": "tab"}, {"key": "tab"},
        {"key": "tab"}, {"key": "return"}, {"wait": 0.2}, {"screenshot": "after.png"}])");
    const testing::ProgramRun set =
        testing::RunCommand("cd '" + run.scripts.Path().string() + "' && " + SLIPWAY_BINARY_DIR +
                            "/slipway --headless --script contrast.json --data-dir '" +
                            run.data.Path().string() + "' --report");
    ASSERT_EQ(set.code, 0) << set.out;
    auto corner = [](const std::filesystem::path& png) {
        const auto picture = engine::ReadPng(png.string());
        return picture ? picture->pixels.at(5 * picture->width + 5) & 0xFFFFFF : 0x123456u;
    };
    EXPECT_EQ(corner(run.scripts / "before.png"), 0x243447u) << "off until set: the slate";
    EXPECT_EQ(corner(run.scripts / "after.png"), 0x000000u) << "on at once: black";
    const std::string stored = engine::testing::ReadFile(run.data / "prefs.sqlite3");

    const testing::ProgramRun edited =
        run.Edit("--level 1", R"({"screenshot": ")" + (run.scripts / "editor.png").string() +
                                  R"("}, {"key": "escape"})");
    EXPECT_EQ(edited.code, 0) << edited.out;
    EXPECT_EQ(corner(run.scripts / "editor.png"), 0x000000u) << "the editor in high contrast";
    EXPECT_EQ(engine::testing::ReadFile(run.data / "prefs.sqlite3"), stored)
        << "the editor only read the store";
}

/// The pixels of a cell, simulated as a player with the deficiency sees them (none: as drawn).
std::vector<Rgb> CellSeen(const DrawnBoard& board, int row, int col, std::optional<Deficiency> d) {
    const engine::Vec2 c = board.CellCentre(row, col);
    const int half = static_cast<int>(board.CellPixels() / 2) - 1;
    std::vector<Rgb> seen;
    for (int y = -half; y < half; ++y)
        for (int x = -half; x < half; ++x) {
            const Rgb drawn = board.At(c.x + x, c.y + y);
            seen.push_back(d ? testing::Simulated(drawn, *d) : drawn);
        }
    return seen;
}

/// Two cells look apart: at least 5% of their pixels, place for place, differ by a Delta E of
/// 20 or more (a difference nobody misses).
bool Apart(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += DeltaE(a[i], b[i]) >= 20;
    return differ * 20 >= a.size();
}

TEST(ColourBlind, TheSimulationMergesColoursThatHueAloneTellsApart) {
    // A red and a green of one lightness, side by side: a player with full colour vision tells
    // them apart, one without red or green cones does not; yellow and blue tell the tritanope.
    const Rgb red{231 / 255.0, 76 / 255.0, 60 / 255.0}, green{40 / 255.0, 150 / 255.0, 60 / 255.0};
    const std::vector<Rgb> reds(100, red), greens(100, green);
    EXPECT_TRUE(Apart(reds, greens));
    for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia}) {
        std::vector<Rgb> r, g;
        for (size_t i = 0; i < 100; ++i) {
            r.push_back(testing::Simulated(red, d));
            g.push_back(testing::Simulated(green, d));
        }
        EXPECT_FALSE(Apart(r, g)) << static_cast<int>(d);
    }
    EXPECT_TRUE(Apart({100, testing::Simulated(red, Deficiency::Tritanopia)},
                      {100, testing::Simulated(green, Deficiency::Tritanopia)}));
}

TEST(ColourBlind, EveryPairOfKindsStaysApartUnderProtanopiaDeuteranopiaAndTritanopia) {
    struct Kind {
        const char* name;
        int row, col;
    };
    const Kind kinds[] = {{"road", 2, 1},        {"wall", 2, 2}, {"coin", 1, 1},
                          {"deadly cell", 3, 1}, {"exit", 3, 6}, {"ball", 3, 3}};
    for (bool highContrast : {false, true}) {
        DrawnBoard board(highContrast);
        for (std::optional<Deficiency> d :
             {std::optional<Deficiency>{}, std::optional{Deficiency::Protanopia},
              std::optional{Deficiency::Deuteranopia}, std::optional{Deficiency::Tritanopia}})
            for (size_t i = 0; i < std::size(kinds); ++i)
                for (size_t j = i + 1; j < std::size(kinds); ++j)
                    EXPECT_TRUE(Apart(CellSeen(board, kinds[i].row, kinds[i].col, d),
                                      CellSeen(board, kinds[j].row, kinds[j].col, d)))
                        << kinds[i].name << " and " << kinds[j].name << " under "
                        << (d ? static_cast<int>(*d) : -1)
                        << (highContrast ? " in high contrast" : "");
    }
}

}  // namespace
}  // namespace slipway
