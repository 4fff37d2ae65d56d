// BallComponentsTest.cpp: the ball's size, coin-tagged contacts, the follow camera, FlipX.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/gameplay/CameraFollow.h"
#include "game/gameplay/PersController.h"
#include "game/util/TransformExtension.h"
#include "tests/support/game_fixture.h"

using namespace slipway;
using engine::Vec3;
using slipway::testing::GameFixture;

// The scale is twice the cell width, and the row count plays no part. The board spans 5 world
// units, so five columns give cells 1 wide and a scale of 2, and ten columns give 0.5 and 1. The
// second board has three rows, yet its y scale follows the width too.
TEST(BallComponents, BallScaleFollowsTheCellWidth) {
    const std::pair<const char*, float> cases[] = {
        {"#####\n#o..#\n#...#\n#...#\n##E##\n", 2.0f},
        {"##########\n#o.......#\n#########E\n", 1.0f},
    };
    for (auto [art, scale] : cases) {
        GameFixture game({{art}});
        game.Frames(2);
        EXPECT_EQ(game.gen().Pers->transform().localScale(), (Vec3{scale, scale, 1})) << art;
    }
}

// The board itself has no coins, so a count of 2 can only come from the two tagged objects laid on
// the resting ball. The third has the same collider and place, which leaves the tag as the
// deciding difference.
TEST(BallComponents, CoinTaggedContactsAreDestroyedAndCounted) {
    GameFixture game({{"#####\n#o..#\n##E##\n"}});
    game.Settle();
    const Vec3 ball = game.gen().Pers->transform().position();
    std::vector<engine::Ref<engine::SceneObject>> touched;
    for (const char* tag : {"coin", "coin", "wall"}) {
        auto thing = game.engine->CreateObject(tag);
        thing->tag = tag;
        thing->AddComponent<engine::Collider2D>();
        thing->transform().SetPosition(ball);
        touched.push_back(thing);
    }
    game.Frames(2);
    // A Ref tests false once its object is destroyed, so the copies kept here show which objects
    // are gone.
    EXPECT_FALSE(touched[0]);
    EXPECT_FALSE(touched[1]);
    EXPECT_TRUE(touched[2]);
    EXPECT_EQ(game.prefs.GetInt("Coins"), 2);
}

TEST(BallComponents, FollowCameraStaysOffUntilAsked) {
    GameFixture game({{"#####\n#o..#\n##E##\n"}});
    auto holder = game.engine->CreateObject("Follower");
    holder->transform().SetPosition({0, 0, -10});
    auto follow = holder->AddComponent<CameraFollow>();
    follow->target = game.gen().Pers;
    follow->cameraSpeed = 0.5f;
    game.Frames(200);  // the ball comes to rest meanwhile
    EXPECT_EQ(holder->transform().position(), (Vec3{0, 0, -10}));
    EXPECT_FALSE(follow->enabled());
    follow->AddCameraSpeed();
    game.Frames(1);
    const Vec3 target = game.gen().Pers->transform().position();
    EXPECT_EQ(holder->transform().position(), target);  // start: the target's position, depth too
    game.Press(engine::Key::Right);  // the ball moves off: the camera heads for it
    const Vec3 moved = game.gen().Pers->transform().position();
    // The ball lies at z -1, where the camera was put on its first frame; at speed 0.5 one step
    // gives -1 + 0.5 * (-10 + 1) = -5.5.
    EXPECT_NEAR(holder->transform().position().z, -5.5f, 1e-4f);  // half way to depth -10
    EXPECT_LT(holder->transform().position().x, moved.x);
}

// Only the sign of x changes; y and z must come through untouched.
TEST(BallComponents, FlipXTwiceRestoresTheScale) {
    engine::Engine engine;
    auto o = engine.CreateObject("o");
    o->transform().SetLocalScale({2, 3, 1});
    TransformExtension::FlipX(o->transform());
    EXPECT_EQ(o->transform().localScale(), (Vec3{-2, 3, 1}));
    TransformExtension::FlipX(o->transform());
    EXPECT_EQ(o->transform().localScale(), (Vec3{2, 3, 1}));
}
