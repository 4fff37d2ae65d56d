// flow_corridors.h: numbered fixture levels that tell themselves apart by size, coins and spawn.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace slipway::testing {

/// Level n (1-based): a corridor n + 4 wide, n coins left of the ball, the exit on the right,
/// step target 10 + n.
inline FixtureLevel Corridor(int n) {
    const std::string wall(n + 4, '#');
    return {wall + "\n#" + std::string(n, 'c') + "o.E\n" + wall, 10 + n};
}

/// Corridors 1 to `count`.
inline std::vector<FixtureLevel> Corridors(int count) {
    std::vector<FixtureLevel> levels;
    for (int n = 1; n <= count; ++n) levels.push_back(Corridor(n));
    return levels;
}

}  // namespace slipway::testing
