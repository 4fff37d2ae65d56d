// Deflate.cpp: fixed Huffman codes, length and distance tables, joining pieces, Adler-32.
#include "engine/render/Deflate.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr uint32_t kAdlerModulus = 65521;

template <size_t N>
int Bucket(const std::array<int, N>& base, int value) {
    int i = 0;
    while (i + 1 < static_cast<int>(N) && base[i + 1] <= value) ++i;
    return i;
}

uint32_t Reverse(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    return reversed;
}

/// A symbol ready for the bit stream: its bits (code reversed, extra bits above) and count.
struct Packed {
    uint32_t bits = 0;
    int count = 0;
};

Packed LiteralCode(int byte) {
    if (byte < 144) return {Reverse(0x30 + byte, 8), 8};
    return {Reverse(0x190 + (byte - 144), 9), 9};
}

Packed LengthCode(int length) {
    const int i = Bucket(kLengthBase, length);
    const int symbol = 257 + i;
    Packed p = symbol < 280 ? Packed{Reverse(symbol - 256, 7), 7}
                            : Packed{Reverse(0xC0 + (symbol - 280), 8), 8};
    p.bits |= static_cast<uint32_t>(length - kLengthBase[i]) << p.count;
    p.count += kLengthExtra[i];
    return p;
}

Packed DistanceCode(int distance) {
    const int i = Bucket(kDistanceBase, distance);
    Packed p{Reverse(static_cast<uint32_t>(i), 5), 5};
    p.bits |= static_cast<uint32_t>(distance - kDistanceBase[i]) << p.count;
    p.count += kDistanceExtra[i];
    return p;
}

template <size_t N, class F>
std::array<Packed, N> Table(F code, int first) {
    std::array<Packed, N> t{};
    for (size_t i = 0; i < N; ++i) t[i] = code(first + static_cast<int>(i));
    return t;
}

const auto kLiterals = Table<256>(LiteralCode, 0);
const auto kLengths = Table<256>(LengthCode, 3);  // lengths 3..258

}  // namespace

// ---- Adler-32 ----

void Adler32::Add(const uint8_t* data, size_t size) {
    // W is the sum of the running sums of S; eight bytes a step keep the adds independent.
    uint64_t sum = 0, weighted = 0;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const uint8_t* d = data + i;
        weighted += 8 * sum + 8u * d[0] + 7u * d[1] + 6u * d[2] + 5u * d[3] + 4u * d[4] +
                    3u * d[5] + 2u * d[6] + d[7];
        sum += 0u + d[0] + d[1] + d[2] + d[3] + d[4] + d[5] + d[6] + d[7];
    }
    for (; i < size; ++i) {
        sum += data[i];
        weighted += sum;
    }
    Add(size, sum, weighted);
}

void Adler32::Add(size_t size, uint64_t sum, uint64_t weighted) {
    lastSize_ = size;
    lastSum_ = static_cast<uint32_t>(sum % kAdlerModulus);
    lastWeighted_ = static_cast<uint32_t>(weighted % kAdlerModulus);
    Repeat();
}

void Adler32::Repeat() {
    // Over a block of n bytes a grows by S and b by n * a + W.
    const uint64_t n = lastSize_ % kAdlerModulus;
    b_ = static_cast<uint32_t>((b_ + n * a_ + lastWeighted_) % kAdlerModulus);
    a_ = (a_ + lastSum_) % kAdlerModulus;
    size_ += lastSize_;
}

void Adler32::Append(const Adler32& next) {
    // `next` began from a = 1; from our a instead, each of its bytes adds (a - 1) more to b.
    const uint64_t n = next.size_ % kAdlerModulus;
    b_ = static_cast<uint32_t>((b_ + next.b_ + n * (a_ + kAdlerModulus - 1)) % kAdlerModulus);
    a_ = (a_ + next.a_ + kAdlerModulus - 1) % kAdlerModulus;
    size_ += next.size_;
}

// ---- pieces ----

DeflatePiece::DeflatePiece() {
    out_.reserve(32 * 1024);
    Bits(0, 1);  // not the last block
    Bits(1, 2);  // fixed codes
}

void DeflatePiece::Bits(uint32_t value, int count) {
    buffer_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    if (used_ < 32) return;
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(buffer_ >> (8 * i)));
    buffer_ >>= 32;
    used_ -= 32;
}

void DeflatePiece::Literal(uint8_t byte) { Bits(kLiterals[byte].bits, kLiterals[byte].count); }

void DeflatePiece::Match(int length, int distance) {
    const Packed& l = kLengths[length - 3];
    Bits(l.bits, l.count);
    // Callers use a few distances over and over: keep the last one's code.
    if (distance != lastDistance_) {
        const Packed d = DistanceCode(distance);
        lastDistance_ = distance;
        lastDistanceBits_ = d.bits;
        lastDistanceCount_ = d.count;
    }
    Bits(lastDistanceBits_, lastDistanceCount_);
}

std::vector<uint8_t> DeflatePiece::Finish() {
    Bits(0, 7);  // end of block (code 256 is seven zero bits)
    Bits(0, 3);  // an empty stored block, not the last: it brings the stream to a byte boundary
    for (; used_ > 0; used_ -= 8, buffer_ >>= 8) out_.push_back(static_cast<uint8_t>(buffer_));
    used_ = 0;
    out_.insert(out_.end(),
                {0x00, 0x00, 0xFF, 0xFF});  // its length, 0, and the length's complement
    return std::move(out_);
}

std::vector<uint8_t> ZlibStream(const std::vector<std::vector<uint8_t>>& pieces, uint32_t adler) {
    size_t total = 2 + 2 + 4;
    for (auto& p : pieces) total += p.size();
    std::vector<uint8_t> out;
    out.reserve(total);
    out.insert(out.end(), {0x78, 0x01});  // zlib header: deflate, 32 KiB window, fastest
    for (auto& p : pieces) out.insert(out.end(), p.begin(), p.end());
    out.insert(out.end(), {0x03, 0x00});  // the last block: fixed codes, nothing but its end
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(adler >> shift));
    return out;
}

}  // namespace engine
