// Animation.cpp: playing, advancing and applying animation clips.
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps named clips and moves one of them along by the frame time, writing its sampled values to
// the transform and to alpha_. playing_ is an index into clips_, -1 when idle, so a clip is
// replaced in its own slot and the index stays good. Play applies time 0 at once; OnFrame advances
// the time before it samples.
void Animation::AddClip(AnimationClip clip) {
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

bool Animation::Play(const std::string& name) {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name != name) continue;
        if (playing_ == static_cast<int>(i)) return true;  // already on its way
        playing_ = static_cast<int>(i);
        time_ = 0;
        Apply(clips_[i], 0);
        return true;
    }
    Log::Warning(DescribeForLog() + ": no clip named \"" + name + "\"");
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing_ >= 0 && clips_[playing_].name == name;
}

void Animation::Stop() { playing_ = -1; }

void Animation::Stop(const std::string& name) {
    if (IsPlaying(name)) Stop();
}

void Animation::OnStart() {
    if (!playOnStart.empty()) Play(playOnStart);
}

void Animation::OnFrame() {
    if (playing_ < 0) return;
    const AnimationClip& clip = clips_[playing_];
    time_ += engine().deltaTime();
    // A loop of length 2 that reaches 2.1 seconds goes on from 0.1, so the overshoot is kept. A
    // looping clip of length 0 takes the other branch and ends at once, since fmod by 0 gives NaN.
    if (clip.loop && clip.length > 0) {
        time_ = std::fmod(time_, clip.length);
    } else if (time_ >= clip.length) {
        time_ = clip.length;
        playing_ = -1;  // ends holding its last values
    }
    Apply(clip, time_);
}

void Animation::Apply(const AnimationClip& clip, float time) {
    Transform& t = transform();
    if (auto p = Sample(clip.localPosition, time)) t.SetLocalPosition(*p);
    if (auto s = Sample(clip.localScale, time)) t.SetLocalScale(*s);
    if (auto a = Sample(clip.alpha, time)) alpha_ = *a;
}

float GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    // Two animations at 0.5, on one object or along its parents, give 0.25.
    for (const SceneObject* o = &object; o; o = o->parent().Get())
        for (auto& c : o->components())
            if (auto* a = dynamic_cast<const Animation*>(c.get()); a && !a->IsDestroyed())
                alpha *= a->alpha();
    return alpha;
}

}  // namespace engine
