// ComponentNameTest.cpp: a component names itself in the log by its class alone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace slipway::sample {
// The four component types differ in what surrounds the class name: a namespace, an enclosing
// struct, a template argument list or an unnamed namespace. One object carries them all, so only
// the class part of the text changes between the expectations.
struct Plain : engine::Component {};
struct Outer {
    struct Inner : engine::Component {};
};
template <class T>
struct Boxed : engine::Component {};
}  // namespace slipway::sample

namespace {
struct Hidden : engine::Component {};

TEST(ComponentName, TheClassWithoutItsNamespacesThenItsObject) {
    using namespace slipway::sample;
    engine::Engine engine;
    engine::Ref<engine::SceneObject> object = engine.CreateObject("Main Camera");
    EXPECT_EQ(object->AddComponent<Plain>()->DescribeForLog(), "Plain on Main Camera");
    EXPECT_EQ(object->AddComponent<Outer::Inner>()->DescribeForLog(), "Inner on Main Camera");
    EXPECT_EQ(object->AddComponent<Hidden>()->DescribeForLog(), "Hidden on Main Camera");
    // Qualifiers go only from the front of the name; the template argument keeps its own. Cutting
    // at the last :: of the whole name would leave "Outer>" here.
    EXPECT_EQ(object->AddComponent<Boxed<Outer>>()->DescribeForLog(),
              "Boxed<slipway::sample::Outer> on Main Camera");
}

}  // namespace
