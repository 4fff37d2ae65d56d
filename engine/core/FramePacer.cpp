// FramePacer.cpp: counting still frames, and splitting the time of a sleep off the next frame.
#include "engine/core/FramePacer.h"

#include <algorithm>
#include <utility>

namespace engine {

FramePacer::Steps FramePacer::Begin(double elapsed) {
    elapsed = std::max(0.0, elapsed);
    if (std::exchange(slept_, false) && elapsed > kFrameSeconds)
        return {elapsed - kFrameSeconds, kFrameSeconds};
    return {0, elapsed};
}

FrameWait FramePacer::End(bool pictureChanged, double secondsUntilDue, bool background) {
    stillFrames_ = pictureChanged ? 0 : stillFrames_ + 1;
    const double pace = background ? kBackgroundFrameSeconds : kFrameSeconds;
    if (!mayWait_ || stillFrames_ < kStillFramesBeforeWaiting) return {pace, false};
    const double sleep = std::max(pace, std::min(secondsUntilDue, longestWait_));
    slept_ = sleep > kFrameSeconds;
    return {sleep, slept_};
}

}  // namespace engine
