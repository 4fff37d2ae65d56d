// WebVibrator.cpp: a vibration pattern handed to navigator.vibrate.
#include "engine/platform/web/WebVibrator.h"

#include <emscripten.h>

namespace engine {
namespace {

// clang-format off
EM_JS(void, slipway_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    try {
        navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
    } catch (e) {
    }
});
// clang-format on

}  // namespace

void WebVibrator::Vibrate(const std::vector<int>& pattern) {
    if (!pattern.empty()) slipway_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace engine
