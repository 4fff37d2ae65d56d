// GameClock.h: game time and frame time, advanced by the frame loop in fixed or real steps.
#pragma once

namespace engine {

class GameClock {
public:
    /// The longest frame the game ever sees: a hitch cannot feed a huge step into play.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    long long frameCount() const { return frameCount_; }

    void Advance(float seconds) {
        if (seconds < 0) seconds = 0;
        if (seconds > kMaxFrameTime) seconds = kMaxFrameTime;
        deltaTime_ = seconds;
        time_ += seconds;
        ++frameCount_;
    }

private:
    double time_ = 0;
    float deltaTime_ = 0;
    long long frameCount_ = 0;
};

}  // namespace engine
