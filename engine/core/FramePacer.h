// FramePacer.h: when a front end runs its next frame: at the display's pace while the picture
// moves, and once it stands still, not before an input event or the engine's next routine.
#pragma once

#include "engine/core/GameClock.h"

namespace engine {

/// How long a front end may sleep after a frame, and whether an input event ends the sleep.
struct FrameWait {
    double seconds = 0;
    bool untilEvent = false;
    friend bool operator==(const FrameWait&, const FrameWait&) = default;
};

/// The pacing of a front end's frame loop, apart from any platform: the SDL window and a web
/// page ask it the same two questions each frame.
class FramePacer {
public:
    static constexpr double kFrameSeconds = 0.016;           ///< the 60 fps cap
    static constexpr double kBackgroundFrameSeconds = 0.05;  ///< minimised or in the background
    /// Unchanged frames before the loop sleeps: one more than the frame in which something was
    /// created, whose own first frame comes next.
    static constexpr int kStillFramesBeforeWaiting = 2;
    /// The longest sleep: the game clock moves on at least this often, so the frame-time cap
    /// never cuts a step short and game time keeps up with real time.
    static constexpr double kLongestWait = GameClock::kMaxFrameTime;

    /// `mayWait` false keeps a steady pace whatever the picture does (scripted runs).
    /// `longestWait` is the longest sleep: a web page, which a phone runs on its battery,
    /// passes infinity and sleeps until an event or the next routine. The still time of such a
    /// sleep passes in one frame, which the clock caps, so game time then falls behind real
    /// time by the rest; nothing of the game counts time while its picture stands still but
    /// routines, which wake it when they are due.
    explicit FramePacer(bool mayWait = true, double longestWait = kLongestWait)
        : mayWait_(mayWait), longestWait_(longestWait) {}

    /// The steps of game time to run, `elapsed` seconds after the last frame began: after a
    /// sleep, the still time first (`still`, in a frame of its own, before the events that
    /// ended the sleep are handed in), so that the frame answering them has the usual length.
    struct Steps {
        double still = 0;
        double frame = 0;
    };
    Steps Begin(double elapsed);
    /// After the frame was drawn: whether its picture changed, the engine's
    /// `SecondsUntilDue()`, and whether the window is in the background.
    FrameWait End(bool pictureChanged, double secondsUntilDue, bool background);

private:
    bool mayWait_;
    double longestWait_;
    bool slept_ = false;
    int stillFrames_ = 0;
};

}  // namespace engine
