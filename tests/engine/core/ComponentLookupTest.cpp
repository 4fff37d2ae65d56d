// ComponentLookupTest.cpp: an object's component is found by its own class or a base class, and
// by no other, whatever was asked before.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Both : Other {};
}  // namespace

TEST(ComponentLookup, EachClassIsFoundOnTheObjectsThatHoldItAndOnNoOther) {
    Engine engine;
    auto derivedOnly = engine.CreateObject("derived");
    auto derived = derivedOnly->AddComponent<Derived>();
    auto mixed = engine.CreateObject("mixed");
    auto other = mixed->AddComponent<Other>();
    auto both = mixed->AddComponent<Both>();
    // Asked twice over, in turns: the second round's answers come from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(derivedOnly->GetComponent<Base>().Get(), derived.Get()) << round;
        EXPECT_EQ(derivedOnly->GetComponent<Derived>().Get(), derived.Get()) << round;
        EXPECT_FALSE(derivedOnly->GetComponent<Other>()) << round;
        EXPECT_FALSE(mixed->GetComponent<Base>()) << round;
        EXPECT_EQ(mixed->GetComponent<Other>().Get(), other.Get()) << round;
        EXPECT_EQ(mixed->GetComponent<Both>().Get(), both.Get()) << round;
        EXPECT_FALSE(derivedOnly->GetComponent<Both>()) << round;
    }
    engine.Destroy(Ref<Component>(derived));
    engine.Frame(0.016f);
    EXPECT_FALSE(derivedOnly->GetComponent<Base>()) << "a destroyed component is not found";
}
