// CameraTest.cpp: the camera's world-to-screen mapping and the choice of the main camera.
#include <gtest/gtest.h>

#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

TEST(Camera, MapsWorldToScreenWithOrthographicSizeAsHalfTheHeight) {
    struct Case {
        Vec3 eye;
        float size;
        Vec3 world;
        Vec2 screen;
    };
    // The screen is 720x1280, so size 5 gives 640 / 5 = 128 pixels per unit: x = -2.8125 lies 360
    // pixels left of the centre, at 0. Size 10 gives 64 per unit, so y = 5 lands at 640 + 320 =
    // 960.
    const Case cases[] = {
        {{0, 0, -10}, 5, {0, 0, 0}, {360, 640}},
        {{0, 0, -10}, 5, {0, 5, 0}, {360, 1280}},     // the top edge
        {{0, 0, -10}, 5, {-2.8125f, -5, 0}, {0, 0}},  // the bottom-left corner
        {{2, 1, -10}, 5, {2, 1, 3}, {360, 640}},      // depth does not move a point
        {{0, 0, -10}, 10, {0, 5, 0}, {360, 960}},     // a larger size zooms out
    };
    for (const Case& c : cases) {
        RenderScene scene;
        scene.camera->transform().SetLocalPosition(c.eye);
        scene.camera->orthographicSize = c.size;
        const Vec2 s = scene.camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        const Vec3 back = scene.camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        // A screen point carries no depth, so the way back yields the camera's own z: -10 even for
        // the case whose point is at z = 3.
        EXPECT_EQ(back.z, c.eye.z);
    }
}

TEST(Camera, PixelSizeIsTheScreens) {
    RenderScene scene;
    // The size changes after the camera was made, so the camera must follow the current screen and
    // not one remembered from its creation.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(scene.camera->pixelWidth(), 1080);
    EXPECT_EQ(scene.camera->pixelHeight(), 1920);
    EXPECT_NEAR(scene.camera->WorldToScreenPoint({0, 5, 0}).y, 1920, 1e-3f);
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
    RenderScene scene;
    // Holds the scene's first camera, which the next line leaves without the main tag, so that it
    // can only be chosen as the fallback.
    auto tagged = scene.camera;
    tagged->sceneObject().tag = "Untagged";
    auto second = scene.engine.CreateObject("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene.engine), tagged) << "no tag: the first camera";

    second->sceneObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(scene.engine), second);

    second->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene.engine), tagged) << "an inactive tagged camera does not count";

    tagged->sceneObject().SetActive(false);
    // With both cameras inactive the result is empty; an inactive one is not used as a last
    // resort.
    EXPECT_FALSE(Camera::Main(scene.engine));
}

TEST(Camera, MainIsTheFirstAVisitOfTheScenesMeetsNotTheFirstMade) {
    RenderScene scene;
    auto madeFirst = scene.camera;
    madeFirst->sceneObject().tag = "Untagged";
    auto later = scene.engine.CreateObject("Later")->AddComponent<Camera>();
    // The persistent scene is visited after the current one.
    scene.engine.DontDestroyOnLoad(madeFirst->sceneObject());
    // Neither camera is tagged, so the order of the visit decides: the older camera now sits in
    // the scene visited second.
    EXPECT_EQ(Camera::Main(scene.engine), later);

    // A tagged camera made last, under a root that comes before the other tagged one's.
    auto front = scene.engine.CreateObject("Front");
    auto tagged = scene.engine.CreateObject("Tagged")->AddComponent<Camera>();
    tagged->sceneObject().tag = "MainCamera";
    // Made last, but its root was created before the other tagged camera's, and a root's children
    // are visited before the next root.
    auto taggedLater = front->CreateChild("TaggedLater")->AddComponent<Camera>();
    taggedLater->sceneObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(scene.engine), taggedLater);
}
