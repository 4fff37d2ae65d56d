// LifecycleTest.cpp: handler order, activation, destroy, absent references, errors.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Checks what an Engine does to its objects and components, mostly through the order in which
// handlers run. Each Recorder handler appends "id.handler" to the vector behind g_trace, which the
// LifecycleTest fixture points at its own trace in SetUp and resets in TearDown. Tests build
// objects, advance time with Frame, then compare the trace. Other small components count calls in
// their own fields, and log captures the errors that handlers throw.
std::vector<std::string>* g_trace = nullptr;

// The id is read when a handler runs, not when the component is added, so entries made before a
// test sets it carry the default "r".
struct Recorder : Component {
    std::string id = "r";
    void OnCreate() override { g_trace->push_back(id + ".create"); }
    void OnEnable() override { g_trace->push_back(id + ".enable"); }
    void OnDisable() override { g_trace->push_back(id + ".disable"); }
    void OnStart() override { g_trace->push_back(id + ".start"); }
    void OnFrame() override { g_trace->push_back(id + ".frame"); }
    void OnDestroyed() override { g_trace->push_back(id + ".destroyed"); }
};

// Counts before it throws, so frames shows how often the handler was entered although no call
// finishes.
struct Thrower : Component {
    int frames = 0;
    void OnFrame() override {
        ++frames;
        throw NullReferenceError("nothing there");
    }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> trace;
    Engine engine;
    LogCapture log;
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    // Sets the id only after AddComponent returns; a test that wants it on the create entry keeps
    // a CreationBatch open around the call.
    Ref<Recorder> Add(SceneObject& o, std::string id) {
        auto r = o.AddComponent<Recorder>();
        r->id = id;
        return r;
    }
};
}  // namespace

TEST_F(LifecycleTest, CreationAndEnableAtCreationStartBeforeFirstFrame) {
    auto o = engine.CreateObject("a");
    {
        // The batch holds back OnCreate and OnEnable until its scope closes, hence "a.create" in
        // the trace and not "r.create".
        Engine::CreationBatch batch(engine);
        auto r = o->AddComponent<Recorder>();  // id set before the batch closes
        r->id = "a";
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable"}));
    // OnStart waits for the first Frame and runs once, ahead of OnFrame: two frames add one start
    // and two frame entries.
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame", "a.frame"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentSkipsFrames) {
    auto o = engine.CreateObject("a");
    o->SetActive(false);
    Ref<Recorder> r;
    {
        Engine::CreationBatch batch(engine);
        r = Add(*o, "a");
    }
    // On an inactive object even OnCreate is held back, though the batch has closed and a frame
    // runs.
    engine.Frame(0.1f);
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable"}));
    // Disabled before its first frame, the component still owes its OnStart, which comes only in
    // the frame after it is enabled again.
    r->SetEnabled(false);
    engine.Frame(0.1f);
    EXPECT_EQ(trace.back(), "a.disable");
    r->SetEnabled(true);
    engine.Frame(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable", "a.disable", "a.enable",
                                               "a.start", "a.frame"}));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameTakesChildrenAndReferencesReadAbsent) {
    auto parent = engine.CreateObject("parent");
    auto child = parent->CreateChild("child");
    Ref<Recorder> rc;
    {
        Engine::CreationBatch batch(engine);
        rc = Add(*child, "c");
    }
    engine.Frame(0.1f);
    // Destroy only marks the parent; the next Frame removes it together with its child and the
    // child's components.
    engine.Destroy(parent);
    EXPECT_TRUE(parent);  // still there until the frame ends
    engine.Frame(0.1f);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(rc);
    // Reading through a reference to a destroyed component throws, so stale use is an error that
    // can be caught.
    EXPECT_THROW(rc->id, NullReferenceError);
    EXPECT_EQ(trace.back(), "c.destroyed");
    EXPECT_TRUE(engine.activeScene()->roots().empty());
}

TEST_F(LifecycleTest, ErrorEndsOneHandlerAndIsLoggedEveryFrame) {
    auto o = engine.CreateObject("boom");
    auto t = o->AddComponent<Thrower>();
    auto r = Add(*o, "after");
    for (int i = 0; i < 3; ++i) engine.Frame(0.1f);
    EXPECT_EQ(t->frames, 3);
    // The Recorder sits on the same object, after the Thrower, and still gets all three frames: an
    // error ends one handler call, not the frame.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after.frame"), 3);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].text.find("NullReferenceError"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Thrower on boom"), std::string::npos);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameWaitForTheNext) {
    struct Spawner : Component {
        void OnFrame() override {
            // Spawns once only; otherwise the second frame would add another create and enable to
            // the trace.
            if (spawned) return;
            spawned = true;
            auto o = engine().CreateObject("late");
            auto r = o->AddComponent<Recorder>();
        }
        bool spawned = false;
    };
    engine.CreateObject("s")->AddComponent<Spawner>();
    engine.Frame(0.1f);
    // The new object is created and enabled within the running frame, but its start and first
    // frame come with the next one.
    EXPECT_EQ(trace, (std::vector<std::string>{"r.create", "r.enable"}));
    engine.Frame(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.frame"}));
}

TEST_F(LifecycleTest, FindByPathTypeNameAndTag) {
    auto root = engine.CreateObject("WinScreen");
    auto closed = root->CreateChild("Closed");
    auto price = closed->CreateChild("Price");
    price->tag = "coin";
    auto r = Add(*price, "p");
    EXPECT_EQ(root->Find("Closed/Price"), price);
    EXPECT_FALSE(root->Find("Closed/Nope"));
    EXPECT_EQ(root->GetChild(0), closed);
    // A bad index throws, while a path that Find can't match gives an empty reference.
    EXPECT_THROW(root->GetChild(1), IndexOutOfRangeError);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), r);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(engine.FindByName("Price"), price);
    EXPECT_EQ(engine.FindWithTag("coin"), price);
    // Switching off "Closed" hides "Price" below it from the type searches, unless true is passed
    // to include inactive objects.
    closed->SetActive(false);
    EXPECT_FALSE(engine.FindObjectOfType<Recorder>());
    EXPECT_FALSE(root->GetComponentInChildren<Recorder>());
    EXPECT_TRUE(root->GetComponentInChildren<Recorder>(true));
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    auto parent = engine.CreateObject("p");
    parent->transform().SetLocalPosition({1, 2, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto child = parent->CreateChild("c");
    child->transform().SetLocalPosition({1, 0, 0});
    // Parent position plus scaled local position: x is 1 + 2 * 1 = 3, y is 2 + 2 * 0 = 2.
    EXPECT_EQ(child->transform().position(), (Vec3{3, 2, 0}));
    child->transform().SetPosition({0, 0, -1});
    // Setting a world position inverts the parent's transform: x is (0 - 1) / 2 = -0.5, y is (0 -
    // 2) / 2 = -1, z is (-1 - 0) / 1 = -1.
    EXPECT_EQ(child->transform().localPosition(), (Vec3{-0.5f, -1, -1}));
    EXPECT_EQ(child->transform().lossyScale(), (Vec3{2, 2, 1}));
}

TEST_F(LifecycleTest, FrameTimeIsCappedAtAThirdOfASecond) {
    engine.Frame(5.0f);
    EXPECT_FLOAT_EQ(engine.deltaTime(), 1.0f / 3.0f);
    // The clock advances by the capped step too, so 5 seconds passed in add only a third of a
    // second.
    EXPECT_NEAR(engine.time(), 1.0 / 3.0, 1e-6);
}

namespace {
struct Ticker : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};
}  // namespace

TEST_F(LifecycleTest, ActivityInTheHierarchyFollowsEveryParentThroughChangesAndMoves) {
    auto top = engine.CreateObject("top");
    auto middle = top->CreateChild("middle");
    auto own = middle->CreateChild("own");  // switched off by its own flag below
    auto plain = middle->CreateChild("plain");
    auto ticker = plain->AddComponent<Ticker>();
    own->SetActive(false);
    top->SetActive(false);
    auto born = middle->CreateChild("born");  // made under an inactive parent
    // Reads the four flags afresh on each call, in the order middle, own, plain, born.
    const auto activity = [&] {
        return std::vector<bool>{middle->activeInHierarchy(), own->activeInHierarchy(),
                                 plain->activeInHierarchy(), born->activeInHierarchy()};
    };
    EXPECT_EQ(activity(), (std::vector<bool>{false, false, false, false}));
    engine.Frame(0.1f);
    EXPECT_EQ(ticker->frames, 0);

    top->SetActive(true);
    EXPECT_EQ(activity(), (std::vector<bool>{true, false, true, true})) << "own keeps its flag";
    own->SetActive(true);
    EXPECT_TRUE(own->activeInHierarchy());
    engine.Frame(0.1f);
    EXPECT_EQ(ticker->frames, 1);

    // Moved under an inactive object and back to the roots: it reads and runs as it stands.
    auto off = engine.CreateObject("off");
    off->SetActive(false);
    middle->SetParent(off);
    EXPECT_EQ(activity(), (std::vector<bool>{false, false, false, false}));
    engine.Frame(0.1f);
    EXPECT_EQ(ticker->frames, 1);
    // An empty reference as parent makes middle a root again; own was switched on above, so now
    // all four read active.
    middle->SetParent({});
    EXPECT_EQ(activity(), (std::vector<bool>{true, true, true, true}));
    engine.Frame(0.1f);
    EXPECT_EQ(ticker->frames, 2);
}

namespace {
// Declares no handler itself, so its frames count rises only if the engine finds the OnFrame
// inherited from Ticker.
struct InheritsTicking : Ticker {};
struct StartsOnly : Component {
    bool started = false;
    void OnStart() override { started = true; }
};
struct HandlesNoFrame : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};
}  // namespace

TEST_F(LifecycleTest, StartAndFrameHandlersAreCalledWhateverClassDeclaresThem) {
    auto o = engine.CreateObject("o");
    auto inherits = o->AddComponent<InheritsTicking>();
    auto starts = o->AddComponent<StartsOnly>();
    auto plain = o->AddComponent<HandlesNoFrame>();
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(inherits->frames, 2);
    EXPECT_TRUE(starts->started);
    EXPECT_EQ(plain->enables, 1);
}

TEST_F(LifecycleTest, ASceneReplacedDuringAFrameHasNoneOfItsHandlersCalledAfterwards) {
    struct Replacer : Component {
        void OnFrame() override { engine().LoadSceneNow("Next"); }
    };
    // A second engine with its own scene table, name to builder function; its Recorders still
    // write to the fixture's trace through g_trace.
    Engine two({{"First",
                 [](Engine& e) {
                     e.CreateObject("replacer")->AddComponent<Replacer>();
                     e.CreateObject("after")->AddComponent<Recorder>()->id = "old";
                 }},
                {"Next",
                 [](Engine& e) { e.CreateObject("next")->AddComponent<Recorder>()->id = "new"; }}});
    two.LoadSceneNow("First");
    // Drops the entries from loading "First", so the comparison covers the single frame below.
    trace.clear();
    two.Frame(0.1f);
    // "old.start" is there because starts run before the frame handlers; "old.frame" is not,
    // because the replacer, created first, has already swapped the scene.
    EXPECT_EQ(trace, (std::vector<std::string>{"old.start", "old.disable", "old.destroyed",
                                               "new.create", "new.enable"}))
        << "the old scene's later component is destroyed, and the new one waits for a frame";
}
