// Rasterizer.cpp: coverage of squares, circles and rounded squares, pictures and text masks.
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kCornerRadius = 0.2f;  // of the shorter side, for rounded squares

uint32_t Rgb(Color c) { return Texture::Pack({c.r, c.g, c.b, 1}) & 0xFFFFFF; }

/// How much of the pixel lies inside, from a signed distance in pixels (negative inside).
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

/// Signed distance from a point (relative to the centre, unturned) to the shape's edge.
float Distance(SpriteShape shape, float u, float v, float hw, float hh) {
    switch (shape) {
        case SpriteShape::Square: return std::max(std::abs(u) - hw, std::abs(v) - hh);
        case SpriteShape::Circle: {
            const float r = std::min(hw, hh);
            if (r <= 0) return 1;
            // Ellipses are measured in the circle of their shorter half.
            const float x = u * r / std::max(hw, 1e-6f), y = v * r / std::max(hh, 1e-6f);
            return std::sqrt(x * x + y * y) - r;
        }
        case SpriteShape::RoundedSquare: {
            const float r = kCornerRadius * 2 * std::min(hw, hh);
            const float qx = std::abs(u) - (hw - r), qy = std::abs(v) - (hh - r);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        }
    }
    return 1;
}

/// Half the width, at height `dy` from the centre, of a rounded rectangle (half sizes hw, hh,
/// corner radius r) grown by k (shrunk when k < 0); negative when that row misses it. The
/// shape grown or shrunk by k is exactly where the signed distance is below k.
float HalfWidthAt(float dy, float hw, float hh, float r, float k) {
    hw += k;
    hh += k;
    r = std::max(0.0f, r + k);
    dy = std::abs(dy);
    if (hw <= 0 || hh <= 0 || dy > hh) return -1;
    const float straight = hh - r;
    if (dy <= straight) return hw;
    const float e = dy - straight;
    return hw - r + std::sqrt(std::max(0.0f, r * r - e * e));
}

/// Sets `count` pixels from `span` on to `value`, four at a time where the processor can (the
/// compiler leaves a plain loop at one).
void FillPixels(uint32_t* span, int count, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(span + i), four);
#endif
    for (; i < count; ++i) span[i] = value;
}

/// Blends `rgb` over `dst` with weight `a` of 256 (256: covers it).
inline void MixInto(uint32_t& dst, uint32_t rgb, uint32_t a) {
    if (a >= 256) {
        dst = 0xFF000000u | rgb;
        return;
    }
    auto mix = [a](uint32_t s, uint32_t d) { return (s * a + d * (256 - a)) >> 8; };
    const uint32_t r = mix((rgb >> 16) & 0xFF, (dst >> 16) & 0xFF);
    const uint32_t g = mix((rgb >> 8) & 0xFF, (dst >> 8) & 0xFF);
    const uint32_t b = mix(rgb & 0xFF, dst & 0xFF);
    dst = 0xFF000000u | r << 16 | g << 8 | b;
}

/// Overlap of pixel [p, p + 1) with [lo, hi).
float Overlap(float p, float lo, float hi) {
    return std::clamp(std::min(p + 1, hi) - std::max(p, lo), 0.0f, 1.0f);
}

/// The weight of each coverage value of a text mask at `alpha`, worked out for the last alpha
/// asked for rather than for each text (or each band of one) drawn.
const std::array<uint16_t, 256>& CoverageWeights(float alpha) {
    thread_local float last = -1;
    thread_local std::array<uint16_t, 256> weight{};
    if (alpha != last) {
        for (int c = 1; c < 256; ++c) {
            const float a = c / 255.0f * alpha;
            weight[c] = a <= 0 ? 0 : a >= 0.999f ? 256 : static_cast<uint16_t>(a * 256.0f);
        }
        last = alpha;
    }
    return weight;
}

/// The tint and the alpha of each channel value, worked out for a picture's colour: a texel is
/// then three look-ups and a blend, with the same result as tinting it in floating point.
struct TintTables {
    std::array<uint8_t, 256> red{}, green{}, blue{};
    std::array<uint16_t, 256> weight{};

    /// The last colour's tables are kept: the cards of a menu share one tint, and a picture
    /// drawn in several rectangles would otherwise work them out for each.
    static const TintTables& For(Color color) {
        thread_local Color last{-1, -1, -1, -1};
        thread_local TintTables tables;
        if (!(color == last)) {
            tables = TintTables(color);
            last = color;
        }
        return tables;
    }

private:
    TintTables() = default;
    explicit TintTables(Color c) {
        for (int v = 0; v < 256; ++v) {
            const float unit = static_cast<float>(v) / 255.0f;
            red[v] = static_cast<uint8_t>(Texture::Pack({unit * c.r, 0, 0, 0}) >> 16);
            green[v] = static_cast<uint8_t>(Texture::Pack({0, unit * c.g, 0, 0}) >> 8);
            blue[v] = static_cast<uint8_t>(Texture::Pack({0, 0, unit * c.b, 0}));
            const float alpha = unit * c.a;
            weight[v] = alpha <= 0        ? 0
                        : alpha >= 0.999f ? 256
                                          : static_cast<uint16_t>(alpha * 256.0f);
        }
    }
};

}  // namespace

std::optional<std::pair<int, int>> Rasterizer::CoveredColumns(const DrawOp& op) const {
    const bool square = op.shape == SpriteShape::Square;
    if (op.kind != DrawOp::Kind::Shape || (!square && op.shape != SpriteShape::RoundedSquare) ||
        std::fmod(op.rotation, 360.0f) != 0 || op.outline > 0 || op.fill < 1 ||
        op.color.a < 0.999f || op.size.x <= 0 || op.size.y <= 0)
        return std::nullopt;
    // A rounded square sets whole rows only between its corners; there, as a square does, the
    // pixels from its left edge to its right edge.
    const float corner = square ? 0.0f : kCornerRadius * 2 * std::min(op.size.x / 2, op.size.y / 2);
    const float top = op.centre.y - firstRow_ - op.size.y / 2, bottom = top + op.size.y;
    if (top + corner > clip_.y || bottom - corner < clip_.bottom()) return std::nullopt;
    const float left = op.centre.x - op.size.x / 2, right = left + op.size.x;
    const int x0 = static_cast<int>(std::ceil(left)), x1 = static_cast<int>(std::floor(right));
    if (x0 >= x1) return std::nullopt;
    return std::pair{x0, x1};
}

bool Rasterizer::Covers(const DrawOp& op) const {
    const auto columns = CoveredColumns(op);
    return columns && columns->first <= clip_.x && columns->second >= clip_.right();
}

template <class At>
void Rasterizer::DrawFromCover(Color background, size_t count, At at) {
    // What an opaque square over the whole clip hides is not drawn (a splash over the menu
    // that loads behind it): the square sets every pixel, whatever lay under it.
    size_t first = count;
    while (first > 0 && !Covers(at(first - 1))) --first;
    if (first == 0) Clear(background);
    for (size_t i = first == 0 ? 0 : first - 1; i < count; ++i) Draw(at(i));
}

void Rasterizer::Draw(const DrawList& list) {
    DrawFromCover(list.background, list.ops.size(),
                  [&](size_t i) -> const DrawOp& { return list.ops[i]; });
}

void Rasterizer::Draw(Color background, const std::vector<const DrawOp*>& ops) {
    DrawFromCover(background, ops.size(), [&](size_t i) -> const DrawOp& { return *ops[i]; });
}

void Rasterizer::DrawOps(const std::vector<DrawOp>& ops) {
    for (const DrawOp& op : ops) Draw(op);
}

void Rasterizer::Clear(Color color) {
    color.a = 1;
    const uint32_t packed = Texture::Pack(color);
    for (int y = clip_.y; y < clip_.bottom(); ++y)
        FillPixels(view_.Row(y) + clip_.x, clip_.w, packed);
}

void Rasterizer::Draw(const DrawOp& screenOp) {
    if (!Reaches(screenOp)) return;
    const Vec2 centre{screenOp.centre.x, screenOp.centre.y - firstRow_};  // in this target's rows
    switch (screenOp.kind) {
        case DrawOp::Kind::Shape: DrawShape(screenOp, centre); return;
        case DrawOp::Kind::Picture: DrawPicture(screenOp, centre); return;
        case DrawOp::Kind::Text: DrawText(screenOp, centre); return;
    }
}

bool Rasterizer::Reaches(const DrawOp& screenOp) const {
    if (screenOp.color.a <= 0) return false;
    // How far the op reaches up and down from its centre; a text may overflow its rectangle
    // by as much as its laid-out height, and one not laid out yet is always drawn.
    float reach = (std::abs(screenOp.size.x) + std::abs(screenOp.size.y)) * 0.75f + 2;
    if (screenOp.kind == DrawOp::Kind::Text)
        reach = screenOp.textMask ? reach + static_cast<float>(screenOp.textMask->height) : 1e30f;
    // Across, a laid-out text reaches at most its mask's width past its rectangle either way.
    float reachX = reach;
    if (screenOp.kind == DrawOp::Kind::Text)
        reachX = screenOp.textMask
                     ? std::abs(screenOp.size.x) / 2 + 2.0f * screenOp.textMask->width + 2
                     : 1e30f;
    const Vec2 centre{screenOp.centre.x, screenOp.centre.y - firstRow_};  // in this target's rows
    return !(centre.y + reach < clip_.y || centre.y - reach > clip_.bottom() ||
             centre.x + reachX < clip_.x || centre.x - reachX > clip_.right());
}

void Rasterizer::Blend(int x, int y, uint32_t rgb, float alpha) {
    if (alpha <= 0) return;
    MixInto(Pixel(x, y), rgb, alpha >= 0.999f ? 256u : static_cast<uint32_t>(alpha * 256.0f));
}

void Rasterizer::DrawShape(const DrawOp& op, Vec2 centre) {
    const float turn = std::fmod(op.rotation, 360.0f);
    const float band = op.outline;  // a ring: covered only where -band < distance < 0
    const float hw = op.size.x / 2, hh = op.size.y / 2;
    if (band <= 0) {
        if (op.shape == SpriteShape::Square && turn == 0) return DrawAxisAlignedSquare(op, centre);
        // Upright rounded squares and true circles (which any turn leaves alone) go row by row.
        if (op.fill >= 1 && op.shape == SpriteShape::Circle && hw == hh)
            return DrawRoundShape(op, centre, hw);
        if (op.fill >= 1 && op.shape == SpriteShape::RoundedSquare && turn == 0)
            return DrawRoundShape(op, centre, kCornerRadius * 2 * std::min(hw, hh));
    }
    const float reach = std::sqrt(hw * hw + hh * hh) + 1;
    const int x0 = std::max(clip_.x, static_cast<int>(std::floor(centre.x - reach)));
    const int y0 = std::max(clip_.y, static_cast<int>(std::floor(centre.y - reach)));
    const int x1 = std::min(clip_.right(), static_cast<int>(std::ceil(centre.x + reach)));
    const int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(centre.y + reach)));
    // Screen y runs down, so a counter-clockwise turn on screen is clockwise in pixel maths.
    const float c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);
    const float fillEdge = -hw + op.size.x * std::clamp(op.fill, 0.0f, 1.0f);
    const uint32_t rgb = Rgb(op.color);
    auto distanceAt = [&](float px, float py) {
        const float dx = px - centre.x, dy = py - centre.y;
        const float u = dx * c - dy * s, v = dx * s + dy * c;
        const float d = Distance(op.shape, u, v, hw, hh);
        return op.fill < 1 ? std::max(d, u - fillEdge) : d;
    };
    // Blocks wholly inside or outside are settled from their centre (the distances change by
    // at most one per pixel); only blocks on an edge are measured pixel by pixel.
    constexpr int kBlock = 8;
    constexpr float kBlockReach = kBlock * 0.7072f + 0.5f;
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            const float d = distanceAt((bx + ex) * 0.5f, (by + ey) * 0.5f);
            if (d > kBlockReach) continue;
            if (band > 0 && d < -band - kBlockReach) continue;  // in the ring's hole
            const bool inside = band <= 0 && d < -kBlockReach;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    float cover = 1.0f;
                    if (!inside) {
                        const float at = distanceAt(x + 0.5f, y + 0.5f);
                        cover = Coverage(at) - (band > 0 ? Coverage(at + band) : 0.0f);
                    }
                    if (cover > 0) Blend(x, y, rgb, cover * op.color.a);
                }
        }
}

void Rasterizer::DrawRoundShape(const DrawOp& op, Vec2 centre, float radius) {
    const float hw = op.size.x / 2, hh = op.size.y / 2, cx = centre.x;
    const int y0 = std::max(clip_.y, static_cast<int>(std::floor(centre.y - hh - 1)));
    const int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(centre.y + hh + 1)));
    const uint32_t rgb = Rgb(op.color);
    for (int y = y0; y < y1; ++y) {
        const float dy = y + 0.5f - centre.y;
        const float outer = HalfWidthAt(dy, hw, hh, radius, 0.5f);  // any coverage at all
        if (outer < 0) continue;
        const float inner = HalfWidthAt(dy, hw, hh, radius, -0.5f);  // full coverage
        const int xa = std::max(clip_.x, static_cast<int>(std::floor(cx - outer - 0.5f)));
        const int xb = std::min(clip_.right(), static_cast<int>(std::ceil(cx + outer + 0.5f)));
        int ia = xb, ib = xb;  // the fully covered run, if any
        if (inner >= 0) {
            ia = std::clamp(static_cast<int>(std::ceil(cx - inner - 0.5f)), xa, xb);
            ib = std::clamp(static_cast<int>(std::floor(cx + inner - 0.5f)) + 1, ia, xb);
        }
        auto edge = [&](int x) {
            const float d = Distance(op.shape, x + 0.5f - cx, dy, hw, hh);
            Blend(x, y, rgb, Coverage(d) * op.color.a);
        };
        for (int x = xa; x < ia; ++x) edge(x);
        BlendSpan(y, ia, ib, rgb, op.color.a);
        for (int x = ib; x < xb; ++x) edge(x);
    }
}

void Rasterizer::BlendSpan(int y, int x0, int x1, uint32_t rgb, float alpha) {
    if (x1 <= x0 || alpha <= 0) return;
    uint32_t* const span = &Pixel(x0, y);
    const int count = x1 - x0;
    if (alpha >= 0.999f) {
        FillPixels(span, count, 0xFF000000u | rgb);
        return;
    }
    // Red and blue of two pixels lie 16 bits apart in one 64-bit number, and so do their
    // greens: each lane's sum stays below 65536, so two multiplies and adds do for two pixels
    // what six did, to the bit.
    const uint64_t a = static_cast<uint64_t>(alpha * 256.0f), keep = 256 - a;
    constexpr uint64_t kRedBlue = 0x00FF00FF00FF00FFull, kGreen = 0x0000FF000000FF00ull;
    const uint64_t twice = static_cast<uint64_t>(rgb) << 32 | rgb;
    const uint64_t sourceRedBlue = (twice & kRedBlue) * a, sourceGreen = (twice & kGreen) * a;
    auto mixTwo = [&](uint64_t d) {
        const uint64_t redBlue = ((d & kRedBlue) * keep + sourceRedBlue) >> 8 & kRedBlue;
        const uint64_t green = ((d & kGreen) * keep + sourceGreen) >> 8 & kGreen;
        return redBlue | green | 0xFF000000FF000000ull;
    };
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, in 16-bit lanes as above: the same sums, so the same pixels.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i sourceLanes =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero),
                        _mm_set1_epi16(static_cast<short>(a)));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(span + i));
        const __m128i low = _mm_srli_epi16(
            _mm_add_epi16(sourceLanes, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLanes)), 8);
        const __m128i high = _mm_srli_epi16(
            _mm_add_epi16(sourceLanes, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepLanes)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(span + i),
                         _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
#endif
    for (; i + 2 <= count; i += 2) {
        uint64_t two;
        std::memcpy(&two, span + i, sizeof two);
        two = mixTwo(two);
        std::memcpy(span + i, &two, sizeof two);
    }
    if (i < count) span[i] = static_cast<uint32_t>(mixTwo(span[i]));
}

void Rasterizer::DrawAxisAlignedSquare(const DrawOp& op, Vec2 centre) {
    const float left = centre.x - op.size.x / 2, top = centre.y - op.size.y / 2;
    const float right = left + op.size.x * std::clamp(op.fill, 0.0f, 1.0f),
                bottom = top + op.size.y;
    const int x0 = std::max(clip_.x, static_cast<int>(std::floor(left)));
    const int y0 = std::max(clip_.y, static_cast<int>(std::floor(top)));
    const int x1 = std::min(clip_.right(), static_cast<int>(std::ceil(right)));
    const int y1 = std::min(clip_.bottom(), static_cast<int>(std::ceil(bottom)));
    // Pixels wholly inside on this axis: only the edge columns need their coverage worked out.
    const int inner0 = std::max(x0, static_cast<int>(std::ceil(left)));
    const int inner1 = std::min(x1, static_cast<int>(std::floor(right)));
    const uint32_t rgb = Rgb(op.color);
    for (int y = y0; y < y1; ++y) {
        const float rowCover = Overlap(static_cast<float>(y), top, bottom);
        const float alpha = rowCover * op.color.a;
        for (int x = x0; x < std::min(inner0, x1); ++x)
            Blend(x, y, rgb, alpha * Overlap(float(x), left, right));
        BlendSpan(y, inner0, inner1, rgb, alpha);
        for (int x = std::max(inner1, inner0); x < x1; ++x)
            Blend(x, y, rgb, alpha * Overlap(float(x), left, right));
    }
}

void Rasterizer::DrawPicture(const DrawOp& op, Vec2 centre) {
    const Texture* tex = op.texture.get();
    if (!tex || tex->width <= 0 || tex->height <= 0 || op.size.x <= 0 || op.size.y <= 0) return;
    const float left = centre.x - op.size.x / 2, top = centre.y - op.size.y / 2;
    const float right = left + op.size.x * std::clamp(op.fill, 0.0f, 1.0f);
    const int x0 = std::max(clip_.x, static_cast<int>(std::lround(left)));
    const int y0 = std::max(clip_.y, static_cast<int>(std::lround(top)));
    const int x1 = std::min(clip_.right(), static_cast<int>(std::lround(right)));
    const int y1 = std::min(clip_.bottom(), static_cast<int>(std::lround(top + op.size.y)));
    if (x1 <= x0 || y1 <= y0) return;
    const float sx = tex->width / op.size.x, sy = tex->height / op.size.y;
    const auto& [red, green, blue, weight] = TintTables::For(op.color);
    // The texel column each run of pixels samples, and where the run ends: a picture drawn
    // larger samples most texels twice or more, and each is tinted once a row. Kept from one
    // picture to the next, as a picture drawn band by band would allocate it in each.
    thread_local std::vector<std::pair<int, int>> runs;
    runs.clear();
    for (int x = x0; x < x1; ++x) {
        const int column = std::min(tex->width - 1, static_cast<int>((x + 0.5f - left) * sx));
        if (!runs.empty() && runs.back().first == column)
            ++runs.back().second;
        else
            runs.emplace_back(column, x - x0 + 1);
    }
    // A row that sampled the same texels as the row above, all of them covering, comes out the
    // same whatever lay under it: it is copied (a picture drawn larger repeats each of its rows).
    int lastTy = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = y0; y < y1; ++y) {
        const int ty = std::min(tex->height - 1, static_cast<int>((y + 0.5f - top) * sy));
        uint32_t* row = &Pixel(x0, y);
        if (ty == lastTy && lastRow) {
            std::memcpy(row, lastRow, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
            continue;
        }
        const uint32_t* texels = tex->pixels.data() + static_cast<size_t>(ty) * tex->width;
        bool covered = true;
        int i = 0;
        for (const auto& [column, end] : runs) {
            const uint32_t texel = texels[column];
            const uint32_t w = weight[texel >> 24];
            covered = covered && w >= 256;
            const uint32_t rgb = static_cast<uint32_t>(red[(texel >> 16) & 0xFF]) << 16 |
                                 static_cast<uint32_t>(green[(texel >> 8) & 0xFF]) << 8 |
                                 blue[texel & 0xFF];
            if (w >= 256)  // a run or two of pixels, mostly: a loop of stores
                for (int k = i; k < end; ++k) row[k] = 0xFF000000u | rgb;
            else if (w > 0)
                for (int k = i; k < end; ++k) MixInto(row[k], rgb, w);
            i = end;
        }
        lastTy = ty;
        lastRow = covered ? row : nullptr;
    }
}

std::shared_ptr<const TextBitmap> Rasterizer::MaskFor(const DrawOp& op) {
    const int wrap = op.wrap ? std::max(1, static_cast<int>(op.size.x)) : 0;
    return texts_.Get(op.text, op.fontPixels, op.bold, wrap);
}

void Rasterizer::PrepareTexts(std::vector<DrawOp>& ops, size_t first, size_t step) {
    for (size_t i = first; i < ops.size(); i += step) PrepareText(ops[i]);
}

void Rasterizer::PrepareText(DrawOp& op) {
    if (op.kind == DrawOp::Kind::Text && !op.text.empty() && op.color.a > 0)
        op.textMask = MaskFor(op);
}

void Rasterizer::DrawText(const DrawOp& op, Vec2 centre) {
    if (op.text.empty()) return;
    const auto mask = op.textMask ? op.textMask : MaskFor(op);
    if (!mask || mask->height == 0) return;
    const float left = centre.x - op.size.x / 2, top = centre.y - op.size.y / 2;
    const int y0 = static_cast<int>(PixelEdge(top + (op.size.y - mask->height) * op.alignY));
    const uint32_t rgb = Rgb(op.color);
    const std::array<uint16_t, 256>& weight = CoverageWeights(op.color.a);
    for (int line = 0; line < static_cast<int>(mask->lineWidths.size()); ++line) {
        // Each line is aligned by itself; the mask has one pixel of margin on the left.
        const int x0 =
            static_cast<int>(PixelEdge(left + (op.size.x - mask->lineWidths[line]) * op.alignX)) -
            1;
        // Only the part of the line inside the clip is visited.
        const int myEnd = std::min((line + 1) * mask->lineHeight, clip_.bottom() - y0);
        const int mxBegin = std::max(0, clip_.x - x0),
                  mxEnd = std::min(mask->width, clip_.right() - x0);
        for (int my = std::max(line * mask->lineHeight, clip_.y - y0); my < myEnd; ++my) {
            const uint8_t* coverage = &mask->coverage[static_cast<size_t>(my) * mask->width];
            if (mxBegin >= mxEnd) continue;
            uint32_t* row = &Pixel(x0 + mxBegin, y0 + my);
            int mx = mxBegin;
            // Most of a glyph's box is empty: eight uncovered pixels are passed over at once.
            for (; mx + 8 <= mxEnd; mx += 8) {
                uint64_t eight;
                std::memcpy(&eight, coverage + mx, sizeof eight);
                if (eight == 0) continue;
                for (int k = mx; k < mx + 8; ++k)
                    if (const uint16_t w = weight[coverage[k]]) MixInto(row[k - mxBegin], rgb, w);
            }
            for (; mx < mxEnd; ++mx)
                if (const uint16_t w = weight[coverage[mx]]) MixInto(row[mx - mxBegin], rgb, w);
        }
    }
}

}  // namespace engine
