// StepsText.h: a step count for the tool's tables, "-" when there is none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slipway {

inline std::string StepsText(std::optional<int32_t> steps) {
    return steps ? std::to_string(*steps) : "-";
}

}  // namespace slipway
