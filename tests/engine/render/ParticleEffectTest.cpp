// ParticleEffectTest.cpp: a burst fires when cloned, flies, fades and clears itself away.
#include <gtest/gtest.h>

#include "engine/render/ParticleEffect.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

namespace {
constexpr float kFrame = 0.1f;

// The lambda captures by value because it runs when the template is cloned, after this function
// has returned and its arguments are gone.
Template Burst(uint32_t seed, bool destroyWhenDone = true) {
    return {"Burst", [=](SceneObject& root) {
                auto e = root.AddComponent<ParticleEffect>();
                e->count = 12;
                e->lifetime = 0.5f;
                e->speed = 4;
                e->gravity = 10;
                e->seed = seed;
                e->destroyWhenDone = destroyWhenDone;
                e->palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
            }};
}
}  // namespace

TEST(ParticleEffect, ACloneFiresAtItsPositionAndItsParticlesFlyAndFall) {
    RenderScene scene;
    auto clone = scene.engine.Clone(Burst(7));
    // The clone is moved after it is made but before its first frame. The burst starts from the
    // position at that frame, so the particles must leave from (3, 2).
    clone->transform().SetPosition({3, 2, -1});
    auto effect = clone->GetComponent<ParticleEffect>();
    EXPECT_FALSE(effect->isPlaying()) << "nothing until its start handler";
    scene.engine.Frame(kFrame);
    ASSERT_TRUE(effect->isPlaying());
    ASSERT_EQ(effect->particles().size(), 12u);
    for (const Particle& p : effect->particles()) {
        const float travelled = std::hypot(p.position.x - 3, p.position.y - 2);
        EXPECT_GT(travelled, 0);
        // The bound is the start speed plus one frame of gravity, 4 + 10 * 0.1 = 5, over 0.1 s:
        // half a unit.
        EXPECT_LE(travelled, (4 + 10 * kFrame) * kFrame + 1e-4f) << "one frame of flight at most";
        EXPECT_EQ(p.position.z, -1);
        // Even a particle shot straight up has slowed to 4 - 10 * 0.1 = 3.
        EXPECT_LT(p.velocity.y, 4) << "gravity pulls every particle down";
        // The particle keeps its palette colour unchanged. The fade is applied by ColorOf alone.
        EXPECT_TRUE(p.color == (Color{1, 0, 0, 1}) || p.color == (Color{0, 1, 0, 1}));
        EXPECT_LT(effect->ColorOf(p).a, 1) << "fading with age";
    }
}

TEST(ParticleEffect, TheSameSeedGivesTheSameBurst) {
    RenderScene scene;
    auto a = scene.engine.Clone(Burst(3))->GetComponent<ParticleEffect>();
    auto b = scene.engine.Clone(Burst(3))->GetComponent<ParticleEffect>();
    auto c = scene.engine.Clone(Burst(4))->GetComponent<ParticleEffect>();
    scene.engine.Frame(kFrame);
    EXPECT_EQ(a->particles()[5].position, b->particles()[5].position);
    // A different seed must move the particle, or the equality above would hold for a burst that
    // ignores its seed.
    EXPECT_FALSE(a->particles()[5].position == c->particles()[5].position);
}

TEST(ParticleEffect, DestroysItsObjectOnceTheLastParticleHasLived) {
    RenderScene scene;
    auto clone = scene.engine.Clone(Burst(1));
    auto kept = scene.engine.Clone(Burst(1, false));
    for (int i = 0; i < 4; ++i) scene.engine.Frame(kFrame);  // 0.4 s of a 0.5 s life
    EXPECT_TRUE(clone);
    // Two more frames bring the time to about 0.6 s, well past the life of 0.5 s, so rounding in
    // the added steps cannot decide the result.
    scene.engine.Frame(kFrame);
    scene.engine.Frame(kFrame);
    EXPECT_FALSE(clone);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->GetComponent<ParticleEffect>()->isPlaying());
    EXPECT_TRUE(kept->GetComponent<ParticleEffect>()->particles().empty());
}
