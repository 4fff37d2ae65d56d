// ContactsTest.cpp: trigger colliders report each new overlap once, to both objects.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Each contact appends the other object's tag, so the list's length counts the reports and its
// content shows whom they named.
struct Counter : Component {
    std::vector<std::string> tags;
    void OnContact(Collider2D& other) override { tags.push_back(other.sceneObject().tag); }
};
}  // namespace

TEST(ContactTest, EnterOncePerNewOverlapWithTheOthersTag) {
    Engine engine;
    auto ball = engine.CreateObject("ball");
    auto counter = ball->AddComponent<Counter>();
    ball->AddComponent<Collider2D>()->shape = Collider2D::Shape::Circle;
    auto coin = engine.CreateObject("coin");
    coin->tag = "coin";
    coin->AddComponent<Collider2D>();
    coin->transform().SetLocalPosition({3, 0, 0});
    engine.Frame(0.1f);
    EXPECT_TRUE(counter->tags.empty());
    coin->transform().SetLocalPosition({0.8f, 0, 0});  // box edge 0.3 inside the circle
    engine.Frame(0.1f);
    // A second frame with the overlap unchanged must add nothing, or the list would hold "coin"
    // twice.
    engine.Frame(0.1f);
    EXPECT_EQ(counter->tags, (std::vector<std::string>{"coin"}));
    // A frame spent apart ends the overlap, so the return to the centre counts as a new one and
    // brings the size to 2.
    coin->transform().SetLocalPosition({3, 0, 0});
    engine.Frame(0.1f);
    coin->transform().SetLocalPosition({0, 0, 0});
    engine.Frame(0.1f);
    EXPECT_EQ(counter->tags.size(), 2u);
}
