// SceneTest.cpp: the build list, scene switches at the next frame, persistence, async loads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Switches between two small scenes and checks which objects, subscriptions and requests outlive
// the switch. TwoScenes pairs each scene name with a builder that creates one named object, so
// finding that object shows which scene is in. LoadSceneNow switches inside the call, while
// LoadScene and LoadSceneAsync wait for the next Frame.
struct Marker : Component {
    static inline int created = 0;
    void OnCreate() override { ++created; }
};

std::vector<SceneDefinition> TwoScenes() {
    auto make = [](std::string objectName) {
        // The name is captured by value because the builder runs long after make has returned.
        return [objectName](Engine& e) { e.CreateObject(objectName)->AddComponent<Marker>(); };
    };
    return {{"Splash", make("splash-object")}, {"Game", make("game-object")}};
}
}  // namespace

TEST(SceneTest, LoadReplacesTheSceneAtTheNextFrameAndNotifies) {
    Engine engine(TwoScenes());
    std::vector<std::string> loaded;
    auto listener = engine.CreateObject("listener");
    auto keep = listener->AddComponent<Marker>();
    // Without this the first load would destroy the listener, its subscription would end with it,
    // and loaded would stay empty.
    engine.DontDestroyOnLoad(*listener);
    engine.SubscribeSceneLoaded(*keep, [&](const Scene& s) { loaded.push_back(s.name()); });

    engine.LoadSceneNow("Splash");
    auto splashObject = engine.FindByName("splash-object");
    ASSERT_TRUE(splashObject);
    engine.LoadScene("Game");
    EXPECT_TRUE(splashObject);  // not yet
    engine.Frame(0.1f);
    EXPECT_FALSE(splashObject);
    EXPECT_TRUE(engine.FindByName("game-object"));
    EXPECT_TRUE(keep);  // the persistent object survived
    EXPECT_EQ(engine.activeScene()->name(), "Game");
    // The build index is the place in the list, counted from 0: Splash is 0, Game is 1.
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "Game"}));
}

TEST(SceneTest, AsyncLoadCompletesAndBadNamesAreErrors) {
    Engine engine(TwoScenes());
    engine.LoadSceneNow("Splash");
    auto op = engine.LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    engine.Frame(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Game");
    // Both errors come out of the LoadScene call itself, not out of the next Frame. The list has
    // indexes 0 and 1, so 7 is out of range.
    EXPECT_THROW(engine.LoadScene("Nowhere"), ArgumentError);
    EXPECT_THROW(engine.LoadScene(7), IndexOutOfRangeError);
}

TEST(SceneTest, SubscriptionDiesWithItsOwner) {
    Engine engine(TwoScenes());
    int calls = 0;
    auto owner = engine.CreateObject("owner");
    auto c = owner->AddComponent<Marker>();
    engine.SubscribeSceneLoaded(*c, [&](const Scene&) { ++calls; });
    engine.LoadSceneNow("Game");  // the owner is in the unloaded scene: destroyed first
    EXPECT_EQ(calls, 0);
}

TEST(SceneTest, APersistentObjectDestroyedAsASceneLoadIsAskedForStillGoes) {
    Engine engine(TwoScenes());
    engine.LoadSceneNow("Splash");
    auto canvas = engine.CreateObject("persistent canvas");
    engine.DontDestroyOnLoad(*canvas);
    // The scene switch alone would keep a persistent object, so only this request can remove the
    // canvas. Asking for a load before the next frame must not drop it.
    engine.Destroy(canvas);
    engine.LoadScene("Game");
    engine.Frame(0.1f);
    EXPECT_FALSE(canvas) << "the request outlives the scene switch";
    EXPECT_TRUE(engine.FindByName("game-object"));
}
