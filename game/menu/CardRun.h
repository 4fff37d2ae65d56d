// CardRun.h: the cards of a list laid out left to right that meet a band across the screen.
#pragma once

#include <cstddef>
#include <functional>

namespace slipway {

/// A run of cards, [first, last) in the list's order.
struct CardRun {
    size_t first = 0, last = 0;
};

/// Card `index`'s reach across the screen, from its left edge to its right.
using CardEdges = std::function<void(size_t index, float& left, float& right)>;

/// Of `count` cards laid out left to right (no card's left edge before the one's before it), the
/// run whose reach meets the band from `from` to `to`: found by halving, at a look at a few
/// cards however long the list.
CardRun CardsMeeting(size_t count, float from, float to, const CardEdges& edges);

}  // namespace slipway
