// ParticleEffect.cpp: firing, moving and fading a burst, and clearing it away when done.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Simulates a burst: Play fills the particle list, and OnFrame moves, ages and removes particles
// through Step. Step clears playing_ once the list is empty, and OnFrame reads the flag straight
// afterwards to decide whether to destroy the object. ColorOf and SizeOf work out the look from
// age when asked, so particles store only their values at birth.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void ParticleEffect::Play() {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vec3 origin = transform().position();
    particles_.clear();
    particles_.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        // Half the spread falls on each side: direction 90 with spread 60 gives angles from 60 to
        // 120.
        const float angle = (directionDegrees + (unit(random) - 0.5f) * spreadDegrees) * kDegToRad;
        const float v = speed * (1 - speedVariation * unit(random));
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.size = size;
        p.color = palette.empty() ? startColor : palette[random() % palette.size()];
        particles_.push_back(p);
    }
    playing_ = true;
}

void ParticleEffect::OnStart() { Play(); }

void ParticleEffect::OnFrame() {
    if (!playing_) return;
    Step(engine().deltaTime());
    if (playing_ || !destroyWhenDone) return;
    engine().Destroy(sceneObjectRef());
}

void ParticleEffect::Step(float seconds) {
    for (auto& p : particles_) {
        p.velocity.y -= gravity * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
        p.age += seconds;
    }
    // A burst with no particles also ends here, on its first step.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (particles_.empty()) playing_ = false;
}

Color ParticleEffect::ColorOf(const Particle& p) const {
    // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    Color c = p.color;
    c.a *= 1 + (endAlpha - 1) * t;
    return c;
}

float ParticleEffect::SizeOf(const Particle& p) const {
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    return p.size + (endSize - p.size) * t;
}

}  // namespace engine
