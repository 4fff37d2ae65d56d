// FontCheck.cpp: a walk over every part of a TrueType file that stb_truetype reads unchecked,
// in the order and the way it reads them.
#include "engine/render/FontCheck.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Bytes = std::span<const unsigned char>;

// A font file is a few hundred KB; the reader keeps offsets in an int.
constexpr size_t kLargestFont = size_t{256} << 20;
// Real fonts nest composite glyphs two or three deep; the reader recurses once a level.
constexpr int kDeepestComposite = 8;
// The points of one glyph, its components' included: the reader allocates them all at once.
constexpr long long kMostPoints = 1 << 18;
// The steps of checking the kerning tables, which can point many times at the same subtables.
constexpr long long kMostKerningSteps = 20'000'000;

// Thrown inside the walk with what is wrong; TrueTypeFault answers with it.
struct Fault {
    std::string why;
    bool named = false;  // a glyph's fault, once it says which glyph
};
[[noreturn]] void Refuse(std::string why) { throw Fault{std::move(why)}; }

// A stretch of the file: a table, a glyph's entry, a subtable.
struct Part {
    size_t at = 0, length = 0;
    // The stretch from `offset` to the end of this one; refuses when it starts past the end.
    Part From(uint64_t offset, std::string_view what) const {
        if (offset > length) Refuse(std::string(what) + " starts past its table");
        return {at + static_cast<size_t>(offset), length - static_cast<size_t>(offset)};
    }
};

// Big-endian reads inside a part, refused when they would run past its end.
class Reader {
public:
    explicit Reader(Bytes data) : data_(data) {}
    void Need(const Part& part, uint64_t at, uint64_t bytes, std::string_view what) const {
        if (at > part.length || bytes > part.length - at)
            Refuse(std::string(what) + " runs past its end");
    }
    uint32_t U8(const Part& p, uint64_t at, std::string_view what) const {
        return Read(p, at, 1, what);
    }
    uint32_t U16(const Part& p, uint64_t at, std::string_view what) const {
        return Read(p, at, 2, what);
    }
    uint32_t U32(const Part& p, uint64_t at, std::string_view what) const {
        return Read(p, at, 4, what);
    }
    int32_t S16(const Part& p, uint64_t at, std::string_view what) const {
        return static_cast<int16_t>(U16(p, at, what));
    }

private:
    uint32_t Read(const Part& p, uint64_t at, int bytes, std::string_view what) const {
        Need(p, at, static_cast<uint64_t>(bytes), what);
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | data_[p.at + at + i];
        return value;
    }
    Bytes data_;
};

struct Box {
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    bool empty() const { return x0 > x1; }
    void Add(int32_t x, int32_t y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    void Add(const Box& b) {
        if (!b.empty()) Add(b.x0, b.y0), Add(b.x1, b.y1);
    }
};

// What a glyph's outline becomes in the reader's hands: the box of every coordinate it keeps (a
// line's unused control point is 0, 0), and its point count.
struct Outline {
    Box kept;
    bool boxed = false;  // `kept` is worked out (always for a composite)
    long long points = 0;
    int height = 0;  // composites nested under it
};

// A composite's placement of one component, computed as the reader computes it, in float.
struct Placement {
    float matrix[6] = {1, 0, 0, 1, 0, 0};
    float m = 1, n = 1;
    // The component's box moved; refuses when a moved coordinate would not fit 16 bits.
    Box Move(const Box& box, std::string_view what) const {
        if (box.empty()) return box;
        // Most components are only moved; the sums are exact in float as in whole numbers.
        if (matrix[0] == 1 && matrix[1] == 0 && matrix[2] == 0 && matrix[3] == 1) {
            const auto dx = static_cast<int32_t>(matrix[4]), dy = static_cast<int32_t>(matrix[5]);
            Box moved;
            moved.Add(box.x0 + dx, box.y0 + dy);
            moved.Add(box.x1 + dx, box.y1 + dy);
            if (std::min(moved.x0, moved.y0) < -32768 || std::max(moved.x1, moved.y1) > 32767)
                Refuse(std::string(what) + " moves it off 16 bits");
            return moved;
        }
        float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
        for (int32_t x : {box.x0, box.x1})
            for (int32_t y : {box.y0, box.y1}) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                const float mx = m * (matrix[0] * fx + matrix[2] * fy + matrix[4]);
                const float my = n * (matrix[1] * fx + matrix[3] * fy + matrix[5]);
                lowX = std::min(lowX, mx), highX = std::max(highX, mx);
                lowY = std::min(lowY, my), highY = std::max(highY, my);
            }
        // The reader truncates each moved value toward zero: between these floors and ceilings.
        const float low = std::min(std::floor(lowX), std::floor(lowY));
        const float high = std::max(std::ceil(highX), std::ceil(highY));
        if (low < -32768 || high > 32767) Refuse(std::string(what) + " moves it off 16 bits");
        Box moved;
        moved.Add(static_cast<int32_t>(std::floor(lowX)), static_cast<int32_t>(std::floor(lowY)));
        moved.Add(static_cast<int32_t>(std::ceil(highX)), static_cast<int32_t>(std::ceil(highY)));
        return moved;
    }
};

class FontWalk {
public:
    FontWalk(Bytes data, size_t start) : data_(data), read_(data), start_(start) {}

    void Run() {
        Directory();
        Metrics();
        Locations();
        for (uint32_t glyph = 0; glyph < glyphs_; ++glyph) OutlineOf(glyph, 0, false);
        CharacterMap();
        Kerning();
    }

private:
    enum class Seen : uint8_t { No, Walking, Done };

    // The table directory, every table inside the file.
    void Directory() {
        const Part file{0, data_.size()};
        const Part directory = file.From(start_, "the table directory");
        const uint32_t tables = read_.U16(directory, 4, "the table directory");
        read_.Need(directory, 12, uint64_t{16} * tables, "the table directory");
        for (uint32_t i = 0; i < tables; ++i) {
            const uint64_t entry = 12 + uint64_t{16} * i;
            const uint32_t at = read_.U32(directory, entry + 8, "the table directory");
            const uint32_t length = read_.U32(directory, entry + 12, "the table directory");
            const std::string tag(reinterpret_cast<const char*>(&data_[start_ + entry]), 4);
            read_.Need(file, at, length, "the " + tag + " table");
        }
    }

    // The first table of that tag, as the reader finds it (at 0 counts as absent).
    std::optional<Part> Find(std::string_view tag) const {
        const Part directory{start_, data_.size() - start_};
        const uint32_t tables = read_.U16(directory, 4, "the table directory");
        for (uint32_t i = 0; i < tables; ++i) {
            const size_t entry = start_ + 12 + size_t{16} * i;
            if (std::string_view(reinterpret_cast<const char*>(&data_[entry]), 4) != tag) continue;
            const Part found{read_.U32(directory, 12 + 16 * i + 8, ""),
                             read_.U32(directory, 12 + 16 * i + 12, "")};
            if (found.at == 0) return std::nullopt;
            return found;
        }
        return std::nullopt;
    }
    Part Require(std::string_view tag, std::string_view why = "") const {
        if (std::optional<Part> found = Find(tag)) return *found;
        Refuse("it has no " + std::string(tag) + " table" + std::string(why));
    }

    void Metrics() {
        const Part head = Require("head");
        read_.Need(head, 0, 54, "the head table");
        const uint32_t unitsPerEm = read_.U16(head, 18, "the head table");
        if (unitsPerEm < 16 || unitsPerEm > 16384)
            Refuse("its " + std::to_string(unitsPerEm) + " units per em are not 16 to 16384");
        longOffsets_ = read_.U16(head, 50, "the head table");
        if (longOffsets_ > 1)
            Refuse("its glyph offsets are of format " + std::to_string(longOffsets_) +
                   ", not 0 or 1");
        glyphs_ = read_.U16(Require("maxp"), 4, "the maxp table");
        if (glyphs_ == 0) Refuse("it has no glyphs");
        const Part hhea = Require("hhea");
        read_.Need(hhea, 0, 36, "the hhea table");
        const uint32_t longMetrics = read_.U16(hhea, 34, "the hhea table");
        if (longMetrics == 0) Refuse("its hhea table gives no glyph an advance");
        const uint64_t shortMetrics = glyphs_ > longMetrics ? glyphs_ - longMetrics : 0;
        read_.Need(Require("hmtx"), 0, 4 * uint64_t{longMetrics} + 2 * shortMetrics,
                   "the hmtx table");
    }

    // Where each glyph's entry starts and ends in the glyf table.
    void Locations() {
        const Part loca = Require("loca");
        glyf_ = Require("glyf", ": only TrueType outlines are drawn");
        const uint32_t width = longOffsets_ ? 4 : 2;
        read_.Need(loca, 0, (uint64_t{glyphs_} + 1) * width, "the loca table");
        starts_.resize(glyphs_ + 1);
        const unsigned char* entry = &data_[loca.at];  // checked to hold them all, above
        for (uint32_t g = 0; g <= glyphs_; ++g, entry += width)
            starts_[g] = longOffsets_
                             ? uint32_t{entry[0]} << 24 | entry[1] << 16 | entry[2] << 8 | entry[3]
                             : 2 * (uint32_t{entry[0]} << 8 | entry[1]);
        for (uint32_t g = 0; g < glyphs_; ++g) {
            if (starts_[g + 1] < starts_[g])
                Refuse("glyph " + std::to_string(g) + " ends before it starts in the loca table");
            if (starts_[g + 1] > glyf_.length)
                Refuse("glyph " + std::to_string(g) + " runs past the glyf table");
        }
        outlines_.resize(glyphs_);
        seen_.assign(glyphs_, Seen::No);
    }

    // A fault of one glyph is raised as " runs past its end" and named here, once: a
    // composite's fault names the component that has it. A simple glyph's box is worked out only
    // when `box` asks (for a composite's component): the other checks need no coordinates.
    const Outline& OutlineOf(uint32_t glyph, int depth, bool box) {
        Outline& known = outlines_[glyph];
        if (seen_[glyph] == Seen::Done && (known.boxed || !box)) return known;
        auto deep = [] {
            return "'s components nest more than " + std::to_string(kDeepestComposite) + " deep";
        };
        try {
            if (seen_[glyph] == Seen::Walking) Refuse(" is made of itself");
            if (depth > kDeepestComposite) Refuse(deep());
            seen_[glyph] = Seen::Walking;
            const Part entry{glyf_.at + starts_[glyph], starts_[glyph + 1] - starts_[glyph]};
            Outline outline;
            outline.boxed = true;
            if (entry.length > 0) {
                // The header's box is read too; the outline may leave it (Font::Draw measures
                // the outline itself).
                read_.Need(entry, 0, 10, "");
                const int32_t contours = read_.S16(entry, 0, "");
                if (contours > 0) outline = Simple(entry, contours, box);
                if (contours < 0) outline = Composite(entry, depth);
                // The walk above went at most that deep, but a glyph walked earlier may have a
                // deeper tree under it than its depth then showed.
                if (outline.height > kDeepestComposite) Refuse(deep());
                if (outline.points > kMostPoints)
                    Refuse(" has more than " + std::to_string(kMostPoints) + " points");
            }
            seen_[glyph] = Seen::Done;
            return known = outline;
        } catch (Fault& fault) {
            if (!fault.named) fault = {"glyph " + std::to_string(glyph) + fault.why, true};
            throw;
        }
    }

    // The bytes of a point's x and y after its flag: one, two or none each.
    static constexpr std::array<uint8_t, 256> kCoordinateBytes = [] {
        std::array<uint8_t, 256> bytes{};
        for (int flag = 0; flag < 256; ++flag)
            bytes[flag] = static_cast<uint8_t>(((flag & 2)    ? 1
                                                : (flag & 16) ? 0
                                                              : 2) +
                                               ((flag & 4)    ? 1
                                                : (flag & 32) ? 0
                                                              : 2));
        return bytes;
    }();

    // Points as the reader loads them: flags (a flag with bit 3 repeats), then every x and every
    // y as bytes or words. The walk's hot path: a flag byte costs a few steps, and the points'
    // coordinates are summed up only for a box.
    Outline Simple(const Part& entry, int32_t contours, bool box) {
        const unsigned char* bytes = &data_[entry.at];
        const uint64_t length = entry.length;
        auto need = [&](uint64_t at, uint64_t count) {
            if (at > length || count > length - at) Refuse(" runs past its end");
        };
        auto u16 = [&](uint64_t at) {
            need(at, 2);
            return static_cast<uint32_t>(bytes[at] << 8 | bytes[at + 1]);
        };
        const uint64_t ends = 10, count = static_cast<uint64_t>(contours);
        const uint32_t points = 1 + u16(ends + 2 * count - 2);
        uint64_t at = ends + 2 * count + 2 + u16(ends + 2 * count);
        uint64_t coordinates = 0;
        for (uint32_t i = 0; i < points;) {
            if (at >= length) Refuse(" runs past its end");
            const uint8_t flag = bytes[at++];
            flags_[i++] = flag;
            coordinates += kCoordinateBytes[flag];
            if (flag & 8) {  // repeated: rare in real fonts
                if (at >= length) Refuse(" runs past its end");
                // A longer repeat than the points left is not read further.
                const uint32_t run = std::min<uint32_t>(bytes[at++], points - i);
                std::fill_n(flags_.begin() + i, run, flag);
                i += run;
                coordinates += uint64_t{run} * kCoordinateBytes[flag];
            }
        }
        need(at, coordinates);
        // The reader looks one point ahead when a contour starts off the curve. It starts a
        // contour where the last one said the next begins, if it has not passed that point.
        for (uint32_t start = 0, contour = 0;;) {
            uint32_t after = start + 1;
            if (!(flags_[start] & 1)) {
                if (start + 1 >= points) Refuse(" ends on a contour that starts off the curve");
                if (flags_[start + 1] & 1) after = start + 2;
            }
            if (contour >= count) break;
            const uint32_t next = 1 + u16(ends + 2 * contour++);
            if (next < after || next >= points) break;
            start = next;
        }
        Outline outline;
        outline.points = points + 2LL * contours;
        if (box) {
            outline.kept = PointBox(bytes + at, points);
            outline.kept.Add(0, 0);
            outline.boxed = true;
        }
        return outline;
    }

    // The box of the `points` of the last glyph walked, whose coordinates start at `bytes`
    // (checked to fit, above).
    Box PointBox(const unsigned char* bytes, uint32_t points) const {
        int32_t low[2], high[2];
        for (int axis = 0; axis < 2; ++axis) {
            const uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            int32_t value = 0;
            low[axis] = INT32_MAX, high[axis] = INT32_MIN;
            for (uint32_t point = 0; point < points; ++point) {
                const uint8_t flag = flags_[point];
                if (flag & shortBit) {
                    const int32_t delta = *bytes++;
                    value += (flag & sameBit) ? delta : -delta;
                } else if (!(flag & sameBit)) {
                    value += static_cast<int16_t>(bytes[0] << 8 | bytes[1]);
                    bytes += 2;
                }
                const int32_t kept = static_cast<int16_t>(value);
                low[axis] = std::min(low[axis], kept), high[axis] = std::max(high[axis], kept);
            }
        }
        Box box;
        box.Add(low[0], low[1]);
        box.Add(high[0], high[1]);
        return box;
    }

    // Components placed by x and y offsets, each scaled as the reader scales it.
    Outline Composite(const Part& entry, int depth) {
        constexpr std::string_view name = "";
        Outline outline;
        outline.boxed = true;
        uint64_t at = 10;
        for (bool more = true; more;) {
            const uint32_t flags = read_.U16(entry, at, name);
            const uint32_t component = read_.U16(entry, at + 2, name);
            at += 4;
            if (!(flags & 2)) Refuse(" places a component by matching points");
            Placement place;
            if (flags & 1) {
                place.matrix[4] = static_cast<float>(read_.S16(entry, at, name));
                place.matrix[5] = static_cast<float>(read_.S16(entry, at + 2, name));
                at += 4;
            } else {
                place.matrix[4] =
                    static_cast<float>(static_cast<int8_t>(read_.U8(entry, at, name)));
                place.matrix[5] =
                    static_cast<float>(static_cast<int8_t>(read_.U8(entry, at + 1, name)));
                at += 2;
            }
            auto scale = [&] {
                const float value = static_cast<float>(read_.S16(entry, at, name)) / 16384.0f;
                at += 2;
                return value;
            };
            if (flags & 8) {
                place.matrix[0] = place.matrix[3] = scale();
            } else if (flags & 0x40) {
                place.matrix[0] = scale();
                place.matrix[3] = scale();
            } else if (flags & 0x80) {
                for (int i = 0; i < 4; ++i) place.matrix[i] = scale();
            }
            const float* mx = place.matrix;
            if (flags & (8 | 0x40 | 0x80)) {
                place.m = static_cast<float>(std::sqrt(mx[0] * mx[0] + mx[1] * mx[1]));
                place.n = static_cast<float>(std::sqrt(mx[2] * mx[2] + mx[3] * mx[3]));
            }
            // A component past the last glyph is drawn as nothing.
            if (component < glyphs_) {
                const Outline& part = OutlineOf(component, depth + 1, true);
                outline.height = std::max(outline.height, part.height + 1);
                if (part.points > 0) {
                    // Checked as the sum grows: many components of one large glyph add up.
                    outline.points += part.points;
                    if (outline.points > kMostPoints)
                        Refuse(" has more than " + std::to_string(kMostPoints) + " points");
                    outline.kept.Add(place.Move(part.kept, name));
                }
            }
            more = flags & 0x20;
        }
        return outline;
    }

    // The Unicode map the reader picks (the last one listed), and every read of its search.
    void CharacterMap() {
        const Part cmap = Require("cmap");
        const uint32_t maps = read_.U16(cmap, 2, "the cmap table");
        read_.Need(cmap, 4, uint64_t{8} * maps, "the cmap table");
        std::optional<uint32_t> chosen;
        for (uint32_t i = 0; i < maps; ++i) {
            const uint64_t record = 4 + uint64_t{8} * i;
            const uint32_t platform = read_.U16(cmap, record, "");
            const uint32_t encoding = read_.U16(cmap, record + 2, "");
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                chosen = read_.U32(cmap, record + 4, "");
        }
        if (!chosen) Refuse("it has no Unicode character map");
        const Part map = cmap.From(*chosen, "its character map");
        constexpr std::string_view kWhat = "its character map";
        const uint32_t format = read_.U16(map, 0, kWhat);
        switch (format) {
            case 0: read_.Need(map, 0, read_.U16(map, 2, kWhat), kWhat); break;
            case 6: read_.Need(map, 10, 2 * uint64_t{read_.U16(map, 8, kWhat)}, kWhat); break;
            case 4: SegmentMap(map); break;
            case 12:
            case 13: read_.Need(map, 16, uint64_t{12} * read_.U32(map, 12, kWhat), kWhat); break;
            default:
                Refuse("its character map is of format " + std::to_string(format) +
                       ", which is not read");
        }
    }

    // Format 4. With the search fields as the format defines them, the reader's binary search
    // stays among the segments; each segment's glyph list must fit the table.
    void SegmentMap(const Part& map) {
        constexpr std::string_view kWhat = "its character map";
        const uint32_t segmentsX2 = read_.U16(map, 6, kWhat), segments = segmentsX2 / 2;
        uint32_t power = 1, log = 0;
        while (power * 2 <= segments) power *= 2, ++log;
        if (segments == 0 || segmentsX2 % 2 != 0 || read_.U16(map, 8, kWhat) != 2 * power ||
            read_.U16(map, 10, kWhat) != log || read_.U16(map, 12, kWhat) != segmentsX2 - 2 * power)
            Refuse("its character map's search fields do not match its segments");
        read_.Need(map, 16, uint64_t{8} * segments, kWhat);
        const uint64_t ends = 14, starts = 16 + 2 * segments, offsets = 16 + 6 * segments;
        for (uint32_t i = 0; i < segments; ++i) {
            const uint32_t end = read_.U16(map, ends + 2 * i, kWhat);
            const uint32_t start = read_.U16(map, starts + 2 * i, kWhat);
            const uint32_t offset = read_.U16(map, offsets + 2 * i, kWhat);
            if (offset != 0 && start <= end)
                read_.Need(map, offsets + 2 * i + offset, 2 * (uint64_t{end - start} + 1), kWhat);
        }
    }

    // The reader kerns from GPOS when the font has one, else from kern.
    void Kerning() {
        if (std::optional<Part> gpos = Find("GPOS")) return PairPositions(*gpos);
        const std::optional<Part> kern = Find("kern");
        constexpr std::string_view kWhat = "the kern table";
        if (!kern || read_.U16(*kern, 2, kWhat) < 1 || read_.U16(*kern, 8, kWhat) != 1) return;
        read_.Need(*kern, 18, uint64_t{6} * read_.U16(*kern, 10, kWhat), kWhat);
    }

    void Step(long long steps) {
        if ((kerningSteps_ += steps) > kMostKerningSteps)
            Refuse("its GPOS table points at its subtables too many times");
    }

    // Version 1.0 lookups of pair adjustments (type 2), as the reader searches them.
    void PairPositions(const Part& gpos) {
        constexpr std::string_view kWhat = "the GPOS table";
        if (read_.U16(gpos, 0, kWhat) != 1 || read_.U16(gpos, 2, kWhat) != 0) return;
        const Part list = gpos.From(read_.U16(gpos, 8, kWhat), kWhat);
        const uint32_t lookups = read_.U16(list, 0, kWhat);
        std::set<size_t> walkedLookups, walkedSubtables;
        for (uint32_t i = 0; i < lookups; ++i) {
            Step(1);
            const Part lookup = list.From(read_.U16(list, 2 + 2 * i, kWhat), kWhat);
            const uint32_t type = read_.U16(lookup, 0, kWhat);
            const uint32_t subtables = read_.U16(lookup, 4, kWhat);
            if (type != 2 || !walkedLookups.insert(lookup.at).second) continue;
            for (uint32_t s = 0; s < subtables; ++s) {
                Step(1);
                const Part table = lookup.From(read_.U16(lookup, 6 + 2 * s, kWhat), kWhat);
                if (walkedSubtables.insert(table.at).second) PairSubtable(table);
            }
        }
    }

    void PairSubtable(const Part& table) {
        constexpr std::string_view kWhat = "the GPOS table";
        const uint32_t format = read_.U16(table, 0, kWhat);
        const long long lastIndex =
            LastCoverageIndex(table.From(read_.U16(table, 2, kWhat), kWhat));
        if (lastIndex < 0 || (format != 1 && format != 2)) return;
        // Only an x advance for the first glyph is read.
        if (read_.U16(table, 4, kWhat) != 4 || read_.U16(table, 6, kWhat) != 0) return;
        if (format == 1) {
            const uint32_t sets = read_.U16(table, 8, kWhat);
            // The reader reads the set's offset and its count before it compares with `sets`.
            for (long long index = 0; index <= lastIndex; ++index) {
                Step(1);
                const Part set = table.From(read_.U16(table, 10 + 2 * index, kWhat), kWhat);
                const uint32_t pairs = read_.U16(set, 0, kWhat);
                if (index < sets) read_.Need(set, 2, uint64_t{4} * pairs, kWhat);
            }
            return;
        }
        ClassDefinition(table.From(read_.U16(table, 8, kWhat), kWhat));
        ClassDefinition(table.From(read_.U16(table, 10, kWhat), kWhat));
        const uint64_t classes1 = read_.U16(table, 12, kWhat),
                       classes2 = read_.U16(table, 14, kWhat);
        read_.Need(table, 16, 2 * classes1 * classes2, kWhat);
    }

    // The highest index the coverage table can give, or -1 when it gives none.
    long long LastCoverageIndex(const Part& coverage) {
        constexpr std::string_view kWhat = "a GPOS coverage table";
        const uint32_t format = read_.U16(coverage, 0, kWhat);
        if (format != 1 && format != 2) return -1;
        const uint32_t count = read_.U16(coverage, 2, kWhat);
        if (format == 1) {
            read_.Need(coverage, 4, 2 * uint64_t{count}, kWhat);
            return static_cast<long long>(count) - 1;
        }
        read_.Need(coverage, 4, 6 * uint64_t{count}, kWhat);
        Step(count);
        long long last = -1;
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t record = 4 + 6 * uint64_t{i};
            const uint32_t start = read_.U16(coverage, record, kWhat);
            const uint32_t end = read_.U16(coverage, record + 2, kWhat);
            if (start <= end)
                last =
                    std::max(last, static_cast<long long>(read_.U16(coverage, record + 4, kWhat)) +
                                       (end - start));
        }
        return last;
    }

    void ClassDefinition(const Part& classes) {
        constexpr std::string_view kWhat = "a GPOS class definition";
        const uint32_t format = read_.U16(classes, 0, kWhat);
        if (format == 1) read_.Need(classes, 6, 2 * uint64_t{read_.U16(classes, 4, kWhat)}, kWhat);
        if (format == 2) read_.Need(classes, 4, 6 * uint64_t{read_.U16(classes, 2, kWhat)}, kWhat);
    }

    Bytes data_;
    Reader read_;
    size_t start_;
    uint32_t longOffsets_ = 0, glyphs_ = 0;
    Part glyf_;
    std::vector<uint32_t> starts_;
    std::vector<Outline> outlines_;
    std::vector<Seen> seen_;
    // One glyph's point flags, room for the most points a glyph has.
    std::vector<uint8_t> flags_ = std::vector<uint8_t>(size_t{1} << 16);
    long long kerningSteps_ = 0;
};

}  // namespace

std::optional<std::string> TrueTypeFault(std::span<const unsigned char> data, int offset) {
    if (data.size() > kLargestFont)
        return "it is larger than " + std::to_string(kLargestFont >> 20) + " MiB";
    if (offset < 0) return "it is not a TrueType font or collection";
    try {
        FontWalk(data, static_cast<size_t>(offset)).Run();
    } catch (const Fault& fault) {
        return fault.why;
    }
    return std::nullopt;
}

}  // namespace engine
