// Range.h: the whole numbers 0 .. n - 1 as a list.
#pragma once

#include <cstdint>
#include <vector>

namespace slipway {

class Range {
public:
    Range() = delete;  // deleted on purpose: static operations only

    /// 0, 1, ..., range - 1 in ascending order; empty for 0 or less.
    static std::vector<int32_t> Create(int32_t range) {
        std::vector<int32_t> numbers;
        for (int32_t i = 0; i < range; ++i) numbers.push_back(i);
        return numbers;
    }
};

}  // namespace slipway
