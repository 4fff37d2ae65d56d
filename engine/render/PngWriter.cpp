// PngWriter.cpp: PNG chunks around a run-length deflate of the scanlines.
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Deflate.h"

namespace engine {
namespace {

constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32768;

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

/// Bytes from `a` and `b` that agree, up to `limit`, compared eight at a time.
int Agreeing(const uint8_t* a, const uint8_t* b, int limit) {
    int n = 0;
    while (n + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + __builtin_ctzll(x ^ y) / 8;
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

/// A scanline equal to the one above: copies of it, a whole match at a time.
void RepeatRow(DeflateStream& z, const std::vector<uint8_t>& row) {
    const int size = static_cast<int>(row.size());
    z.CoveredAgain();
    int i = 0;
    while (size - i >= 3) {
        const int n = std::min(kMaxMatch, size - i);
        z.Match(n, size);
        i += n;
    }
    for (; i < size; ++i) z.Literal(row[i]);  // a tail too short for a match
}

/// One scanline (filter byte, then RGB): runs along the row or copied from the row above.
void CompressRow(DeflateStream& z, const std::vector<uint8_t>& row, const std::vector<uint8_t>* above) {
    const int size = static_cast<int>(row.size());
    const bool canUseAbove = above && size <= kMaxDistance;
    z.Covered(row.data(), row.size());
    int i = 0;
    while (i < size) {
        const int limit = std::min(kMaxMatch, size - i);
        const int up = canUseAbove ? Agreeing(&row[i], &(*above)[i], limit) : 0;
        const int left = up < limit && i >= 4 ? Agreeing(&row[i], &row[i - 3], limit) : 0;
        const int best = std::max(up, left);
        if (best >= 3) {
            z.Match(best, up >= left ? size : 3);
            i += best;
        } else {
            z.Literal(row[i]);
            ++i;
        }
    }
}

}  // namespace

PngStream::PngStream(int width, int height)
    : width_(width), height_(height), row_(1 + 3 * static_cast<size_t>(width)), previous_(static_cast<size_t>(width)) {}

void PngStream::AddRow(const uint32_t* src) {
    const int rowSize = static_cast<int>(row_.size());
    const size_t sourceBytes = static_cast<size_t>(width_) * sizeof(uint32_t);
    const bool first = rows_++ == 0;
    if (!first && rowSize <= kMaxDistance && std::memcmp(src, previous_.data(), sourceBytes) == 0) {
        RepeatRow(z_, above_);
        return;
    }
    std::memcpy(previous_.data(), src, sourceBytes);
    // Local pointers: byte stores may alias anything, which would reload every value per pixel.
    uint8_t* __restrict out = row_.data();
    const uint32_t* __restrict in = previous_.data();
    const int width = width_;
    out[0] = 0;  // no filter: the runs do the work
    for (int x = 0; x < width; ++x) {
        const uint32_t p = in[x];
        out[1 + 3 * x] = static_cast<uint8_t>(p >> 16);
        out[2 + 3 * x] = static_cast<uint8_t>(p >> 8);
        out[3 + 3 * x] = static_cast<uint8_t>(p);
    }
    CompressRow(z_, row_, first ? nullptr : &above_);
    std::swap(row_, above_);
    row_.resize(above_.size());
}

std::vector<uint8_t> PngStream::Finish() {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width_));
    Put32(header, static_cast<uint32_t>(height_));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z_.Finish());
    Chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> PngWriter::Encode(const Texture& image) {
    PngStream png(image.width, image.height);
    for (int y = 0; y < image.height; ++y) png.AddRow(image.pixels.data() + static_cast<size_t>(y) * image.width);
    return png.Finish();
}

bool PngWriter::Write(const std::string& path, const Texture& image) { return WriteFile(path, Encode(image)); }

bool PngWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) Log::Warning("Could not write the picture " + path);
    return ok;
}

}  // namespace engine
