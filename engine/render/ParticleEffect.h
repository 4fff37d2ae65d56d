// ParticleEffect.h: a burst of small shapes that fly out, fall, fade and then clear away.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteShape.h"

namespace engine {

/// One particle of a burst, in world space.
struct Particle {
    Vec3 position;
    Vec2 velocity;   ///< world units per second
    float age = 0;   ///< seconds since the burst
    float size = 0;  ///< world units across
    Color color;     ///< colour at birth; the alpha fades toward `endAlpha`
};

/// Fires its burst in its start handler (so cloning an effect template fires it), moves the
/// particles on game time every frame and, when the last one has lived `lifetime` seconds,
/// destroys its own object (unless `destroyWhenDone` is off). Drawn like sprites at the
/// object's depth.
class ParticleEffect : public Component {
public:
    int count = 24;               ///< particles in the burst
    float lifetime = 0.8f;        ///< seconds each particle lives
    float speed = 3;              ///< initial speed, world units per second
    float speedVariation = 0.5f;  ///< each speed is scaled by 1 - variation .. 1
    float directionDegrees = 90;  ///< centre of the spread (90 = up)
    float spreadDegrees = 360;    ///< the full angle the particles leave in
    float size = 0.15f;           ///< size at birth, world units
    float endSize = 0.05f;        ///< size at death
    Color startColor{1, 1, 1, 1};
    std::vector<Color> palette;  ///< when not empty, each particle takes one of these
    float endAlpha = 0;          ///< alpha multiplier reached at the end of life
    float gravity = 0;           ///< downward acceleration, world units per s²
    uint32_t seed = 1;           ///< same seed, same burst
    SpriteShape shape = SpriteShape::Circle;
    int sortingOrder = 10;
    bool destroyWhenDone = true;

    /// Starts (or restarts) the burst at the object's current world position.
    void Play();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's colour now, with its alpha faded by age.
    Color ColorOf(const Particle& particle) const;
    /// A particle's size now.
    float SizeOf(const Particle& particle) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Step(float seconds);
    std::vector<Particle> particles_;
    bool playing_ = false;
};

}  // namespace engine
