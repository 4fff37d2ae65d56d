// CalmMotionTest.cpp: calm motion: a level starts with a cut, the camera holds still, a win
// has no fireworks; the system's wish counts until the player sets the switch.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "game/shop/SettingsController.h"
#include "game/util/AccessSettings.h"
#include "game/util/FadeController.h"
#include "tests/support/shipped_game.h"

namespace slipway {
namespace {

/// What moved on the road from the menu through a won level 1.
struct Motion {
    bool faded = false;  // the screen dipped to black
    bool cameraMoved = false;
    bool fireworks = false;  // particles flew from the win
};

// The game must be on the menu, with its Level1 button present. Up and then Right win the level,
// and each step is watched for long enough to let its effects show.
Motion PlayLevelOne(testing::ShippedGame& game) {
    Motion seen;
    // The flags are only ever switched on, once per frame, so an effect that starts and ends
    // within the watched time is still recorded.
    auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            game.engine->Frame(1 / 60.f);
            if (engine::Ref<FadeController> fade = FadeController::Instance)
                seen.faded |= fade->FadeAnimation()->alpha() > 0;
            const engine::Vec3 eye =
                engine::Camera::Main(*game.engine)->transform().localPosition();
            // The camera rests at x 0 and y 0, so any other value counts as movement. Its z is not
            // looked at.
            seen.cameraMoved |= eye.x != 0 || eye.y != 0;
            // A "Burst" object without live particles does not count, since it may exist without
            // having fired.
            for (auto& fx : game.engine->FindObjectsOfType<engine::ParticleEffect>())
                seen.fireworks |= fx->sceneObject().name == "Burst" && !fx->particles().empty();
        }
    };
    // The first half second is not watched, so a fade belonging to the menu's own opening is not
    // taken for the one into the level.
    game.Seconds(0.5f);
    game.engine->FindByName("Level1")->GetComponent<engine::Button>()->Click();
    watch(0.6f);
    game.Key(engine::Key::Up);
    watch(0.6f);
    game.Key(engine::Key::Right);
    watch(2.0f);
    return seen;
}

TEST(CalmMotion, TheSettingTakesTheFadeTheCameraBumpsAndTheFireworksAway) {
    // The run with 0 shows that all three effects do occur on this route; without it, their
    // absence in the run with 1 would prove nothing.
    for (int reduce : {0, 1}) {
        testing::ShippedGame game("Menu", {{AccessSettings::kReduceMotionKey, reduce}});
        const Motion seen = PlayLevelOne(game);
        // An unfinished level would show no fireworks either, so the win has to be certain first.
        ASSERT_EQ(game.data->progress->levels.at(0).isComplete, true) << "won, " << reduce;
        EXPECT_EQ(seen.faded, !reduce) << "the fade into the level";
        EXPECT_EQ(seen.cameraMoved, !reduce) << "the camera's bump after a move";
        EXPECT_EQ(seen.fireworks, !reduce) << "the fireworks of the win";
    }
}

TEST(CalmMotion, TheSystemsWishCountsUntilThePlayerTurnsTheSwitch) {
    struct Case {
        bool system;
        int stored;  // -1: nothing stored
        bool reduced;
    };
    // A stored value decides whenever there is one: a system wish of true with a stored 0 gives
    // normal motion. Only with nothing stored does the system's wish count.
    for (const Case& c : {Case{false, -1, false}, Case{true, -1, true}, Case{true, 0, false},
                          Case{false, 1, true}, Case{true, 1, true}}) {
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored >= 0) stored.push_back({AccessSettings::kReduceMotionKey, c.stored});
        testing::ShippedGame game("Settings", stored);
        // The wish is set once the settings screen is already open, so the switch has to follow it
        // within the next 0.1 s.
        engine::Application::SetSystemReducesMotion(c.system);
        game.Seconds(0.1f);
        const SettingsController& settings = *game.engine->FindObjectOfType<SettingsController>();
        EXPECT_EQ(AccessSettings::ReduceMotion(), c.reduced) << c.system << " " << c.stored;
        EXPECT_EQ(settings.ReduceMotionOn->activeSelf(), c.reduced) << "the switch shows it";
        // This value is static and outlives the game object, so it is put back for the cases and
        // tests that follow.
        engine::Application::SetSystemReducesMotion(false);
    }
}

}  // namespace
}  // namespace slipway
