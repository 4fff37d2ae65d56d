// ClockText.h: the in-game clock's text: seconds (whole minutes dropped) and hundredths, "ss.ff".
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace slipway {

/// Rounds to the nearest millisecond, then shows the seconds component and the hundredths,
/// truncated: 61.5 s shows "01.50".
inline std::string FormatClock(float seconds) {
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long s = (ms / 1000) % 60, hundredths = (ms % 1000) / 10;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld.%02lld", s < 0 ? 0 : s,
                  hundredths < 0 ? 0 : hundredths);
    return text;
}

}  // namespace slipway
