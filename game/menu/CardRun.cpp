// CardRun.cpp: the two ends of the run, each found by halving the list.
#include "game/menu/CardRun.h"

namespace slipway {

CardRun CardsMeeting(size_t count, float from, float to, const CardEdges& edges) {
    // The first card from `lo` on that is `past` the mark, all the cards after it being so too.
    auto firstPast = [&](size_t lo, const std::function<bool(float left, float right)>& past) {
        size_t hi = count;
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            float left = 0, right = 0;
            edges(mid, left, right);
            if (past(left, right))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    const size_t first = firstPast(0, [from](float, float right) { return right >= from; });
    return {first, firstPast(first, [to](float left, float) { return left > to; })};
}

}  // namespace slipway
