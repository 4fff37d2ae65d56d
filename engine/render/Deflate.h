// Deflate.h: a zlib stream of fixed-code deflate data built from literals and back-references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The caller decides the matches; this writes them in deflate's fixed codes, with the
/// zlib header and Adler-32 trailer. Distances up to 32768, lengths 3..258.
class DeflateStream {
public:
    DeflateStream();
    void Literal(uint8_t byte);
    void Match(int length, int distance);
    /// Adds the bytes that the literals and matches stand for to the checksum, in order.
    void Covered(const uint8_t* data, size_t size);
    /// The same bytes as the last `Covered` call, once more (a repeated row costs nothing).
    void CoveredAgain();
    /// Ends the block and the stream; the bytes are ready in `out`.
    std::vector<uint8_t> Finish();

private:
    void Bits(uint32_t value, int count);
    std::vector<uint8_t> out_;
    uint64_t buffer_ = 0;
    int used_ = 0;
    uint32_t adlerA_ = 1, adlerB_ = 0;
    size_t lastSize_ = 0;
    uint32_t lastSum_ = 0, lastWeighted_ = 0;
    int lastDistance_ = 0;
    uint32_t lastDistanceBits_ = 0;
    int lastDistanceCount_ = 0;
};

}  // namespace engine
