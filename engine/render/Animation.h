// Animation.h: plays clips by name on its object, on game time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class SceneObject;

/// One clip plays at a time. Playing samples the clip's start at once; each frame then
/// advances it by the frame time. A clip that does not loop stops at its end holding its
/// last values. Alpha is not written into colours: it multiplies what the object and its
/// children draw (see `GroupAlpha`).
class Animation : public Component {
public:
    /// Adds a clip, replacing one of the same name.
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& clips() const { return clips_; }

    /// Plays the named clip from its start (a clip already playing goes on); false, with a
    /// warning in the log, when there is no such clip.
    bool Play(const std::string& name);
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(const std::string& name) const;
    /// Stops whatever plays; the values stay as they are.
    void Stop();
    /// Stops the named clip if it is the one playing.
    void Stop(const std::string& name);
    /// Seconds into the current clip.
    float time() const { return time_; }

    /// Clip played by the start handler; empty: none.
    std::string playOnStart;

    /// The last alpha a clip set (1 until one does).
    float alpha() const { return alpha_; }
    /// Sets the alpha until a clip changes it: a fade overlay can start clear.
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void OnStart() override;
    void OnFrame() override;

private:
    void Apply(const AnimationClip& clip, float time);
    std::vector<AnimationClip> clips_;
    int playing_ = -1;
    float time_ = 0;
    float alpha_ = 1;
};

/// The product of the alphas of every animation on `object` and its parents.
float GroupAlpha(const SceneObject& object);

}  // namespace engine
