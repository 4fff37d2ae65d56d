// DifficultyRise.h: whether a pack gets harder as it goes on, by the difficulty of its levels in
// play order.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace slipway {

/// Spearman's rank correlation between the level number (1, 2, ...) and the values: 1 when every
/// level is harder than the one before, -1 when every one is easier. Tied values share the mean
/// of their ranks. Nothing for fewer than two values, or when they are all equal.
std::optional<double> SpearmanRho(const std::vector<double>& values);

/// The mean of each quarter of the values in order; quarter q holds the values from q * n / 4 up
/// to (q + 1) * n / 4 (rounded down), so 120 levels make four of 30. Needs at least 4 values.
std::array<double, 4> QuarterMeans(const std::vector<double>& values);

}  // namespace slipway
