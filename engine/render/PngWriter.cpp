// PngWriter.cpp: PNG chunks around a run-length deflate of the scanlines.
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Deflate.h"

namespace engine {
namespace {

// Turns 0xAARRGGBB rows into an RGB PNG, dropping alpha. AddRow takes rows from the top down,
// updates the strip's checksum and passes each row to Runs, which emits repeats as deflate matches
// and other pixels as literals. PngFile then joins the strips in order, merging their checksums
// and wrapping the compressed pieces in one IDAT chunk. Each PngRows keeps its own previous row,
// so strips do not depend on one another until they are joined.
constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32768;

// The crc argument is a finished checksum to continue from: inverting it on entry undoes the
// inversion on exit.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    // Four tables, so four bytes go in each step.
    static const auto tables = [] {
        std::array<std::array<uint32_t, 256>, 4> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        // Table k holds a byte's effect after k more zero bytes have followed it, which is what
        // lets four lookups be combined.
        for (int k = 1; k < 4; ++k)
            for (uint32_t n = 0; n < 256; ++n)
                t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        return t;
    }();
    crc = ~crc;
    size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        crc ^= uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
               uint32_t(data[i + 3]) << 24;
        crc = tables[3][crc & 0xFF] ^ tables[2][(crc >> 8) & 0xFF] ^ tables[1][(crc >> 16) & 0xFF] ^
              tables[0][crc >> 24];
    }
    for (; i < size; ++i) crc = tables[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because a PNG chunk's CRC covers its type and data but
    // not its length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

/// Pixels from `a` that equal those of `b`, up to `limit`.
int SamePixels(const uint32_t* a, const uint32_t* b, int limit) {
    int n = 0;
    while (n < limit && ((a[n] ^ b[n]) & 0xFFFFFF) == 0) ++n;
    return n;
}

/// A run of pixels equal to the pixel on their left.
int SameAsLeft(const uint32_t* row, int x, int limit) {
    // Alpha is masked off because it is never written, so pixels differing only there still count
    // as equal.
    const uint32_t left = row[x - 1] & 0xFFFFFF;
    int n = 0;
    while (n < limit && (row[x + n] & 0xFFFFFF) == left) ++n;
    return n;
}

}  // namespace

PngRows::PngRows(int width) : width_(width), above_(static_cast<size_t>(width)) {}

void PngRows::Copies(int pixels, int distance) {
    // A match is 258 bytes at most: 86 pixels.
    for (int left = 3 * pixels; left > 0;) {
        // 100 pixels are 300 bytes, sent as matches of 258 and 42.
        const int n = std::min(left, kMaxMatch - kMaxMatch % 3);
        deflate_.Match(n, distance);
        left -= n;
    }
}

void PngRows::Runs(const uint32_t* row, const uint32_t* above) {
    const int stride = 1 + 3 * width_;
    // Deflate cannot look back further than 32768 bytes, so rows wider than 10922 pixels match
    // only against their left neighbour.
    const bool canUseAbove = above && stride <= kMaxDistance;
    deflate_.Literal(0);  // no filter: the runs do the work
    for (int x = 0; x < width_;) {
        const int up = canUseAbove ? SamePixels(row + x, above + x, width_ - x) : 0;
        // The first pixel has no left neighbour, and a match above that reaches the row's end
        // cannot be beaten.
        const int left = x > 0 && up < width_ - x ? SameAsLeft(row, x, width_ - x) : 0;
        if (up > 0 || left > 0) {
            const int n = std::max(up, left);
            // One stride back is the same pixel in the row above; 3 bytes back is the previous
            // pixel, which an overlapping match repeats. Ties go to the row above.
            Copies(n, up >= left ? stride : 3);
            x += n;
            continue;
        }
        deflate_.Literal(static_cast<uint8_t>(row[x] >> 16));
        deflate_.Literal(static_cast<uint8_t>(row[x] >> 8));
        deflate_.Literal(static_cast<uint8_t>(row[x]));
        ++x;
    }
}

void PngRows::AddRow(const uint32_t* row) {
    // A new strip's above_ holds no real row yet, so its first row must not be matched against it.
    const bool first = std::exchange(first_, false);
    const size_t bytes = static_cast<size_t>(width_) * sizeof(uint32_t);
    // An equal row leaves above_ as it is, since the copy would change nothing.
    if (!first && std::memcmp(row, above_.data(), bytes) == 0) {
        adler_.Repeat();  // the same checksum step as the row above
        Runs(row, above_.data());
        return;
    }
    // The checksum of the scanline (filter byte, then red, green, blue of each pixel): its sum,
    // and the sum of the running sums, three bytes at a time.
    uint64_t sum = 0, weighted = 0;
    for (int x = 0; x < width_; ++x) {
        const uint32_t p = row[x];
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Adds the three running sums in one go: with sum 5 and r, g, b of 1, 2, 3 they are 6, 8
        // and 11, and 15 + 3 + 4 + 3 is also 25.
        weighted += 3 * sum + 3 * r + 2 * g + b;
        sum += r + g + b;
    }
    // The filter byte is zero but still counts in the length.
    adler_.Add(1 + 3 * static_cast<size_t>(width_), sum, weighted);  // the filter byte adds nothing
    Runs(row, first ? nullptr : above_.data());
    std::memcpy(above_.data(), row, bytes);
}

std::vector<uint8_t> PngFile(int width, int height, std::vector<PngRows>& strips) {
    Adler32 adler;
    std::vector<std::vector<uint8_t>> pieces;
    // Strips must be in top-to-bottom order, as both the checksum and the data are joined in
    // sequence.
    for (auto& strip : strips) {
        adler.Append(strip.checksum());
        pieces.push_back(strip.Finish());
    }
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", ZlibStream(pieces, adler.value()));
    Chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> PngWriter::Encode(const Texture& image) {
    std::vector<PngRows> strips{PngRows(image.width)};
    for (int y = 0; y < image.height; ++y)
        strips[0].AddRow(image.pixels.data() + static_cast<size_t>(y) * image.width);
    return PngFile(image.width, image.height, strips);
}

bool PngWriter::Write(const std::string& path, const Texture& image) {
    return WriteFile(path, Encode(image));
}

bool PngWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a write error may show only here. The call stands before
    // ok so that the file is closed even after a failed write.
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) Log::Warning("Could not write the picture " + path);
    return ok;
}

}  // namespace engine
