// Deflate.cpp: fixed Huffman codes, length and distance tables, and the Adler-32 sum.
#include "engine/render/Deflate.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr uint32_t kAdlerModulus = 65521;

template <size_t N>
int Bucket(const std::array<int, N>& base, int value) {
    int i = 0;
    while (i + 1 < static_cast<int>(N) && base[i + 1] <= value) ++i;
    return i;
}

}  // namespace

DeflateStream::DeflateStream() {
    out_ = {0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    Bits(1, 1);           // the last block
    Bits(1, 2);           // fixed codes
}

void DeflateStream::Bits(uint32_t value, int count) {
    buffer_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
        out_.push_back(static_cast<uint8_t>(buffer_));
        buffer_ >>= 8;
        used_ -= 8;
    }
}

void DeflateStream::Code(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
}

void DeflateStream::Literal(uint8_t byte) {
    if (byte < 144) Code(0x30 + byte, 8);
    else Code(0x190 + (byte - 144), 9);
}

void DeflateStream::LengthCode(int length) {
    const int i = Bucket(kLengthBase, length);
    const int symbol = 257 + i;
    if (symbol < 280) Code(static_cast<uint32_t>(symbol - 256), 7);
    else Code(static_cast<uint32_t>(0xC0 + (symbol - 280)), 8);
    Bits(static_cast<uint32_t>(length - kLengthBase[i]), kLengthExtra[i]);
}

void DeflateStream::Match(int length, int distance) {
    LengthCode(length);
    const int i = Bucket(kDistanceBase, distance);
    Code(static_cast<uint32_t>(i), 5);
    Bits(static_cast<uint32_t>(distance - kDistanceBase[i]), kDistanceExtra[i]);
}

void DeflateStream::Covered(const uint8_t* data, size_t size) {
    // Sums stay below 2^32 for 5552 bytes at a time before the modulus is needed.
    while (size > 0) {
        const size_t n = size < 5552 ? size : 5552;
        for (size_t i = 0; i < n; ++i) {
            adlerA_ += data[i];
            adlerB_ += adlerA_;
        }
        adlerA_ %= kAdlerModulus;
        adlerB_ %= kAdlerModulus;
        data += n;
        size -= n;
    }
}

std::vector<uint8_t> DeflateStream::Finish() {
    Code(0, 7);  // end of block
    if (used_ > 0) Bits(0, 8 - used_);
    const uint32_t adler = adlerB_ << 16 | adlerA_;
    for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<uint8_t>(adler >> shift));
    return std::move(out_);
}

}  // namespace engine
