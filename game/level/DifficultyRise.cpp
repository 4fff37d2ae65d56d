// DifficultyRise.cpp: ranks and their correlation, and the quarter means.
#include "game/level/DifficultyRise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Errors.h"

namespace slipway {

namespace {

// Ranks from 1; equal values share the mean of the ranks they span.
std::vector<double> Ranks(const std::vector<double>& values) {
    // Indices are sorted instead of the values, so each rank can be written back to its value's
    // own place.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t first = 0; first < order.size();) {
        size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) ++last;
        // The positions count from 0 and ranks from 1, hence the 2. In {5, 7, 7, 9} the sevens
        // span positions 1 and 2, and each gets (3 + 2) / 2 = 2.5.
        const double shared = (static_cast<double>(first + last) + 2) / 2;
        for (size_t k = first; k <= last; ++k) ranks[order[k]] = shared;
        first = last + 1;
    }
    return ranks;
}

}  // namespace

std::optional<double> SpearmanRho(const std::vector<double>& values) {
    const size_t n = values.size();
    if (n < 2) return std::nullopt;
    const std::vector<double> ranks = Ranks(values);
    // Sharing ranks among ties keeps their sum, so both lists have this mean.
    const double mean = (static_cast<double>(n) + 1) / 2;  // of both rank lists
    double both = 0, positions = 0, spread = 0;
    for (size_t i = 0; i < n; ++i) {
        const double position = static_cast<double>(i + 1) - mean, rank = ranks[i] - mean;
        both += position * rank;
        positions += position * position;
        spread += rank * rank;
    }
    // When all values are equal every rank is the mean, and the division below would be by zero.
    if (spread == 0) return std::nullopt;
    return both / std::sqrt(positions * spread);
}

std::array<double, 4> QuarterMeans(const std::vector<double>& values) {
    const size_t n = values.size();
    if (n < 4) throw engine::ArgumentError("quarters need at least 4 levels");
    std::array<double, 4> means{};
    for (size_t q = 0; q < 4; ++q) {
        // Integer bounds cover every value once even when n is not a multiple of 4: n = 10 splits
        // at 2, 5 and 7. With n at least 4 no quarter is empty.
        const size_t first = q * n / 4, end = (q + 1) * n / 4;
        means[q] = std::accumulate(values.begin() + static_cast<std::ptrdiff_t>(first),
                                   values.begin() + static_cast<std::ptrdiff_t>(end), 0.0) /
                   static_cast<double>(end - first);
    }
    return means;
}

}  // namespace slipway
