// Deflate.h: fixed-code deflate data built from literals and back-references, in pieces that
// join into one zlib stream, with the Adler-32 sum the stream ends with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The Adler-32 sum of a run of bytes, fed a block at a time.
class Adler32 {
public:
    /// A block of bytes.
    void Add(const uint8_t* data, size_t size);
    /// A block of `size` bytes whose sum and weighted sum (sum of (size - i) d[i]) the caller
    /// worked out.
    void Add(size_t size, uint64_t sum, uint64_t weighted);
    /// The same bytes as the last block, once more (a repeated row costs nothing).
    void Repeat();
    /// The sum of these bytes followed by those of `next`.
    void Append(const Adler32& next);
    uint32_t value() const { return b_ << 16 | a_; }
    size_t size() const { return size_; }

private:
    uint32_t a_ = 1, b_ = 0;
    size_t size_ = 0;
    size_t lastSize_ = 0;
    uint32_t lastSum_ = 0, lastWeighted_ = 0;
};

/// One fixed-code block; the caller decides the matches (distances up to 32768, lengths
/// 3..258). It ends on a byte boundary and is never the last block, so pieces made apart
/// (on several threads) can be joined by `ZlibStream`.
class DeflatePiece {
public:
    DeflatePiece();
    void Literal(uint8_t byte);
    void Match(int length, int distance);
    /// Ends the block; the piece's bytes.
    std::vector<uint8_t> Finish();

private:
    void Bits(uint32_t value, int count);
    std::vector<uint8_t> out_;
    uint64_t buffer_ = 0;
    int used_ = 0;
    int lastDistance_ = 0;
    uint32_t lastDistanceBits_ = 0;
    int lastDistanceCount_ = 0;
};

/// The zlib header, the pieces in order, a last empty block and the checksum of all the data.
std::vector<uint8_t> ZlibStream(const std::vector<std::vector<uint8_t>>& pieces, uint32_t adler);

}  // namespace engine
