// WallPicture.cpp: mirrored pieces set one by one while the road stays whole, then the picture
// kept when it is tidy.
#include "game/level/WallPicture.h"

#include <array>
#include <vector>

namespace slipway {

namespace {

// Draws a random, mirrored wall layout by trial. DrawWallPicture starts each try from a bordered
// field of road, drops pieces at random places and keeps a piece only if the road stays connected.
// A Picture owns one board and answers what the loop asks of it: wall count, connected road,
// tidiness. Tidiness is judged only when a try has ended, since a half-filled board may well hold
// lone blocks that later pieces join up. Choices come from the raw output of the caller's
// generator, so the same seed and order of draws give the same picture.
struct Offset {
    int32_t row, col;
};
using Piece = std::vector<Offset>;

// Small pieces come three times as often: they give places to stop without big blots.
const std::vector<Piece>& Pieces() {
    // Built once, on first use. Three small shapes entered three times and seven large ones
    // entered once make 16 entries, so an even draw gives a small piece 9 times in 16.
    static const std::vector<Piece> pieces = [] {
        const std::vector<Piece> small = {{{0, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}};
        const std::vector<Piece> large = {
            {{0, 0}, {0, 1}, {0, 2}},         {{0, 0}, {1, 0}, {2, 0}},
            {{0, 0}, {1, 0}, {1, 1}},         {{0, 0}, {0, 1}, {1, 0}},
            {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
            {{0, 1}, {1, 0}, {1, 1}, {1, 2}},
        };
        std::vector<Piece> all;
        for (int i = 0; i < 3; ++i) all.insert(all.end(), small.begin(), small.end());
        all.insert(all.end(), large.begin(), large.end());
        return all;
    }();
    return pieces;
}

constexpr std::array<Offset, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// The border ring is wall from construction on and no method clears a wall. The neighbour loops
// lean on this: they step out from inner cells without a range check.
class Picture {
public:
    Picture(int32_t width, int32_t height)
        : width_(width), height_(height), board_(height, BoardRow(width, Road)) {
        for (int32_t r = 0; r < height; ++r)
            for (int32_t c = 0; c < width; ++c)
                if (OnBorder(r, c)) board_[r][c] = Wall;
    }

    const Board& board() const { return board_; }
    // In a width of 10 this holds for columns 1 to 8. It is false for cells off the board too, so
    // a piece can be tested here before the board is read.
    bool Inside(int32_t r, int32_t c) const {
        return r > 0 && c > 0 && r < height_ - 1 && c < width_ - 1;
    }
    bool OnBorder(int32_t r, int32_t c) const {
        return r == 0 || c == 0 || r == height_ - 1 || c == width_ - 1;
    }
    bool WallAt(int32_t r, int32_t c) const { return board_[r][c] == Wall; }
    int32_t InnerWalls() const {
        int32_t n = 0;
        for (int32_t r = 1; r < height_ - 1; ++r)
            for (int32_t c = 1; c < width_ - 1; ++c) n += WallAt(r, c) ? 1 : 0;
        return n;
    }

    /// Walls the cell and its images under the mirror.
    void Put(int32_t r, int32_t c, Mirror mirror) {
        // Reflection about the middle: in a width of 10, column 2 pairs with column 7. A cell on
        // the axis is its own image and is simply walled twice. Images of inner cells are inner
        // cells, so only the original needs the Inside test.
        const int32_t rr = height_ - 1 - r, cc = width_ - 1 - c;
        std::vector<Offset> images = {{r, c}};
        if (mirror == Mirror::LeftRight || mirror == Mirror::BothWays) images.push_back({r, cc});
        if (mirror == Mirror::UpDown || mirror == Mirror::BothWays) images.push_back({rr, c});
        if (mirror == Mirror::BothWays || mirror == Mirror::HalfTurn) images.push_back({rr, cc});
        for (const Offset& at : images) board_[at.row][at.col] = Wall;
    }

    /// The road in one piece, 4 cells joined by their sides.
    bool RoadConnected() const {
        std::vector<Offset> road;
        for (int32_t r = 0; r < height_; ++r)
            for (int32_t c = 0; c < width_; ++c)
                if (!WallAt(r, c)) road.push_back({r, c});
        // A board with no road counts as not connected, which keeps a piece from filling the last
        // road cell and guards the front() below.
        if (road.empty()) return false;
        std::vector<char> seen(static_cast<size_t>(width_) * height_, 0);
        std::vector<Offset> stack = {road.front()};
        seen[Index(road.front())] = 1;
        size_t reached = 1;
        while (!stack.empty()) {
            const Offset at = stack.back();
            stack.pop_back();
            for (const Offset& side : kSides) {
                const Offset next{at.row + side.row, at.col + side.col};
                if (WallAt(next.row, next.col) || seen[Index(next)]) continue;
                // Marked when pushed, not when popped: otherwise a cell reached from two sides
                // would be stacked and counted twice, and the total would not match road.size().
                seen[Index(next)] = 1;
                ++reached;
                stack.push_back(next);
            }
        }
        return reached == road.size();
    }

    /// Tidy enough to read: few pockets, few lone blocks and islands, no line all wall.
    bool Tidy() const {
        const int32_t inner = (width_ - 2) * (height_ - 2);
        int32_t pockets = 0, lone = 0;
        for (int32_t r = 1; r < height_ - 1; ++r) {
            for (int32_t c = 1; c < width_ - 1; ++c) {
                // `walls` counts the four side neighbours, `around` the 3 x 3 block with the cell
                // itself. A wall with around == 1 therefore touches no other wall, not even at a
                // corner. Border walls count in both.
                int32_t walls = 0, around = 0;
                for (const Offset& side : kSides) walls += WallAt(r + side.row, c + side.col);
                for (int32_t dr = -1; dr <= 1; ++dr)
                    for (int32_t dc = -1; dc <= 1; ++dc) around += WallAt(r + dr, c + dc);
                if (!WallAt(r, c) && walls >= 3) ++pockets;
                if (WallAt(r, c) && around == 1) ++lone;
            }
        }
        // The pocket allowance grows with the board: an inside of 10 x 10 allows 100 / 12 = 8,
        // while below 36 cells the floor of 2 holds. Islands comes last, so its flood is skipped
        // when a simpler count already fails.
        if (pockets > std::max(2, inner / 12) || lone > 2 || Islands() > 4) return false;
        for (int32_t r = 1; r < height_ - 1; ++r) {
            bool full = true;
            for (int32_t c = 0; c < width_ && full; ++c) full = WallAt(r, c);
            if (full) return false;
        }
        for (int32_t c = 1; c < width_ - 1; ++c) {
            bool full = true;
            for (int32_t r = 0; r < height_ && full; ++r) full = WallAt(r, c);
            if (full) return false;
        }
        return true;
    }

private:
    size_t Index(Offset at) const { return static_cast<size_t>(at.row) * width_ + at.col; }

    // Inner walls joined by their sides that do not reach the border.
    int32_t Islands() const {
        std::vector<char> seen(static_cast<size_t>(width_) * height_, 0);
        int32_t islands = 0;
        for (int32_t r = 1; r < height_ - 1; ++r) {
            for (int32_t c = 1; c < width_ - 1; ++c) {
                if (!WallAt(r, c) || seen[Index({r, c})]) continue;
                bool border = false;
                std::vector<Offset> stack = {{r, c}};
                seen[Index({r, c})] = 1;
                // The flood runs on after the border is met, so that the whole group gets marked;
                // stopping early would let its remaining cells be counted as a new group.
                while (!stack.empty()) {
                    const Offset at = stack.back();
                    stack.pop_back();
                    for (const Offset& side : kSides) {
                        const Offset next{at.row + side.row, at.col + side.col};
                        if (!WallAt(next.row, next.col)) continue;
                        // Border walls are noted but not walked: a step from one could leave the
                        // board, and the ring would join groups that are separate inside.
                        if (OnBorder(next.row, next.col)) {
                            border = true;
                        } else if (!seen[Index(next)]) {
                            seen[Index(next)] = 1;
                            stack.push_back(next);
                        }
                    }
                }
                islands += border ? 0 : 1;
            }
        }
        return islands;
    }

    int32_t width_, height_;
    Board board_;
};

// A number in [0, 1) from the generator's raw output, the same with every standard library.
double Fraction(std::mt19937& random) { return static_cast<double>(random() % 1000) / 1000; }

}  // namespace

std::optional<Board> DrawWallPicture(int32_t width, int32_t height, Mirror mirror, double density,
                                     std::mt19937& random) {
    // A side under 3 has no inside, and the remainders by width - 2 and height - 2 below need a
    // positive divisor.
    if (width < 3 || height < 3) return std::nullopt;
    // How often a piece that would touch a wall already inside is passed over: more gives
    // thinner, airier pictures.
    const double apart = std::array<double, 3>{0.3, 0.6, 0.9}[random() % 3];
    // Counts inner cells and rounds down: 12 x 10 at density 0.25 gives 10 * 8 * 0.25 = 20. It is
    // a mark to stop at, so the last piece with its images may pass it.
    const int32_t wanted = static_cast<int32_t>((width - 2) * (height - 2) * density);
    for (int32_t tries = 0; tries < 60; ++tries) {
        Picture picture(width, height);
        // Refused pieces use up the 200 draws too, so a try may end short of `wanted`; its picture
        // is judged all the same.
        for (int32_t set = 0; set < 200 && picture.InnerWalls() < wanted; ++set) {
            const Piece& piece = Pieces()[random() % Pieces().size()];
            // When false, row and column offsets are swapped below, so a bar listed along a row
            // comes out along a column.
            const bool across = random() % 2 == 0;
            const int32_t r0 = 1 + static_cast<int32_t>(random() % (height - 2));
            const int32_t c0 = 1 + static_cast<int32_t>(random() % (width - 2));
            std::vector<Offset> cells;
            for (const Offset& at : piece)
                cells.push_back(across ? Offset{r0 + at.row, c0 + at.col}
                                       : Offset{r0 + at.col, c0 + at.row});
            bool fits = true, touches = false;
            for (const Offset& at : cells) {
                fits = fits && picture.Inside(at.row, at.col);
                if (!fits) break;
                for (const Offset& side : kSides) {
                    const int32_t r = at.row + side.row, c = at.col + side.col;
                    bool own = false;
                    for (const Offset& other : cells)
                        own = own || (other.row == r && other.col == c);
                    // Inside leaves the border out, so a piece resting against the border alone is
                    // not held to touch anything and is never passed over for it.
                    touches = touches || (!own && picture.Inside(r, c) && picture.WallAt(r, c));
                }
            }
            // Fraction is drawn only for a piece that fits and touches. Testing in another order
            // would shift the later draws and change the picture a seed gives.
            if (!fits || (touches && Fraction(random) < apart)) continue;
            // The piece and its images go on a copy first, so one that would cut the road is
            // dropped whole with nothing to undo.
            Picture trial = picture;
            for (const Offset& at : cells) trial.Put(at.row, at.col, mirror);
            if (trial.RoadConnected()) picture = std::move(trial);
        }
        if (picture.RoadConnected() && picture.Tidy()) return picture.board();
    }
    return std::nullopt;
}

std::optional<Board> DrawWallPicture(int32_t width, int32_t height, std::mt19937& random) {
    constexpr std::array<Mirror, 8> kMirrors = {
        Mirror::LeftRight, Mirror::LeftRight, Mirror::LeftRight, Mirror::LeftRight,
        Mirror::BothWays,  Mirror::BothWays,  Mirror::UpDown,    Mirror::HalfTurn};
    // Of the eight entries LeftRight holds four, BothWays two, UpDown and HalfTurn one each.
    const Mirror mirror = kMirrors[random() % kMirrors.size()];
    // Density runs from 0.22 to just under 0.40: a Fraction of 0.5 gives 0.31.
    return DrawWallPicture(width, height, mirror, 0.22 + 0.18 * Fraction(random), random);
}

}  // namespace slipway
