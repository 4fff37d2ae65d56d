// MainTest.cpp: Main's registry and broadcast walk: order, nesting, failures, list changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/UIController.h"
#include "tests/support/bus_spy.h"

namespace slipway {
namespace {

using engine::Ref;
using testing::BusScene;
using testing::Spy;
using Texts = std::vector<std::string>;

// Pins down how Main's Notify walks controllersList: in registration order, depth first when a
// handler broadcasts again, and stopping at the first exception. BusScene supplies a Main and
// spies that note what they hear in one shared list, so the order of bus.Texts() is the order of
// delivery. The failure tests check that an exception leaves Notify for its sender, and that the
// engine logs it when the sender is a per-frame handler. A list change made by a handler is kept,
// but the walk throws instead of going on.
TEST(BusRegistry, AnEmptyRegistryBroadcastsNothingAndReturns) {
    BusScene bus;
    EXPECT_TRUE(bus.main->controllersList.empty());
    EXPECT_NO_THROW(bus.main->Notify(GameEvents::LoadMap, bus.main.Get(), Payload{0, 1}));
    EXPECT_NO_THROW(bus.main->Notify(GameEvents::MapStarted, nullptr, Payload{}));
}

TEST(BusRegistry, EveryControllerHearsTheSameArrayInRegistrationOrderOncePerRegistration) {
    BusScene bus;
    Ref<Spy> a = bus.AddSpy("A");
    bus.AddSpy("B");
    // The list is now A, B, A, so one broadcast must leave three entries.
    bus.main->Registrate(*a);  // duplicates are allowed

    auto board = std::make_shared<Board>(Board{{1, 0, 2}});
    const Payload data{board, engine::GridPoint{2, 0}};
    bus.main->Notify(GameEvents::GeneratorLoadMap, bus.main.Get(), data);

    // A "?" stands for an element that is not an integer, here the Board and the Grid point.
    EXPECT_EQ(bus.Texts(), (Texts{"A GeneratorLoadMap [?,?]", "B GeneratorLoadMap [?,?]",
                                  "A GeneratorLoadMap [?,?]"}));
    for (const auto& h : bus.heard) {
        // Compares addresses: a Notify that copied the payload for each receiver would fail here
        // even with equal contents.
        EXPECT_EQ(h.sent, &data) << h.who << " got another array";
        EXPECT_EQ(h.target, bus.main.Get());
        EXPECT_EQ(h.data.Board(0).get(), board.get()) << "a Board travels by reference";
    }
}

TEST(BusRegistry, AControllerCreatedWhereThereIsNoMainStaysUnregistered) {
    engine::Engine engine;
    engine::LogCapture log;
    // The failed registration is logged, not thrown, so AddComponent still hands back a usable
    // component.
    auto early = engine.CreateObject("Early")->AddComponent<Spy>();
    EXPECT_TRUE(log.Contains("NullReferenceError")) << "the creation handler fails";

    auto main = engine.CreateObject("Main")->AddComponent<Main>();
    std::vector<testing::Heard> heard;
    // Connected by hand because AddSpy did not make this spy. Without it, an empty list below
    // would prove nothing.
    early->heard = &heard;
    main->Notify(GameEvents::MapStarted, nullptr, {});
    EXPECT_TRUE(main->controllersList.empty());
    EXPECT_TRUE(heard.empty());
}

TEST(BusRegistry, UnregistrateRemovesTheFirstOccurrenceAndIgnoresAnAbsentController) {
    BusScene bus;
    Ref<Spy> a = bus.AddSpy("A");
    bus.AddSpy("B");
    bus.main->Registrate(*a);
    auto stranger = std::make_shared<Spy>();  // never registered anywhere

    bus.main->Unregistrate(*stranger);
    ASSERT_EQ(bus.main->controllersList.size(), 3u);
    // Takes A, B, A to B, A. Removing the last occurrence instead would leave A, B, and the order
    // checked below would tell the two apart.
    bus.main->Unregistrate(*a);
    bus.main->Notify(GameEvents::MapStarted, nullptr, {});
    EXPECT_EQ(bus.Texts(), (Texts{"B MapStarted", "A MapStarted"}));
}

TEST(BusNesting, AnInnerBroadcastReachesEveryControllerBeforeTheOuterOneGoesOn) {
    BusScene bus;
    bus.AddSpy("A");
    Ref<Spy> b = bus.AddSpy("B");
    Ref<Spy> c = bus.AddSpy("C");
    // The level load's shape: LoadMap makes B send GeneratorLoadMap, which makes C send MapStarted.
    b->onHeard = [&](GameEvents ev, const Payload&) {
        // The event check ends the recursion: B also hears the GeneratorLoadMap it sends, and
        // would otherwise broadcast again without end.
        if (ev == GameEvents::LoadMap) bus.main->Notify(GameEvents::GeneratorLoadMap, b.Get(), {});
    };
    c->onHeard = [&](GameEvents ev, const Payload&) {
        if (ev == GameEvents::GeneratorLoadMap)
            bus.main->Notify(GameEvents::MapStarted, nullptr, {});
    };

    bus.main->Notify(GameEvents::LoadMap, bus.main.Get(), Payload{0, 3});
    // C hears LoadMap last, although it was sent first: the outer walk waits inside B's handler
    // until both inner broadcasts have reached A, B and C.
    EXPECT_EQ(bus.Texts(), (Texts{"A LoadMap [0,3]", "B LoadMap [0,3]", "A GeneratorLoadMap",
                                  "B GeneratorLoadMap", "C GeneratorLoadMap", "A MapStarted",
                                  "B MapStarted", "C MapStarted", "C LoadMap [0,3]"}));
}

TEST(BusFailures, AMistypedPayloadStopsTheWalkAtTheFailingReceiverAndReachesTheSender) {
    BusScene bus;
    bus.AddSpy("A");
    // Stands between the spies on purpose: A shows that receivers before the failure were served,
    // and C's silence that later ones were not.
    bus.Add<UIController>("UIController");
    bus.AddSpy("C");

    EXPECT_THROW(
        bus.main->Notify(GameEvents::ShowWinScreen, nullptr, Payload{engine::GridPoint{1, 1}, 2}),
        engine::InvalidCastError);
    EXPECT_EQ(bus.Texts(), (Texts{"A ShowWinScreen [?,2]"}));
}

/// Broadcasts the payloads of `queue` from its per-frame handler, one a frame.
class Sender : public engine::Component {
public:
    std::vector<Payload> queue;
    // Both the index of the next payload and the number of handler runs so far.
    int frames = 0;
    void OnFrame() override {
        // The counter moves on before Notify can throw, so a failed broadcast is not sent again in
        // the next frame. at() throws once the queue is used up.
        const Payload data = queue.at(frames++);
        FindMain(engine())->Notify(GameEvents::ShowWinScreen, this, data);
    }
};

TEST(BusFailures, TheEngineLogsAFailedBroadcastAndTheNextFramesRunOn) {
    BusScene bus;
    bus.AddSpy("A");
    bus.Add<UIController>("UIController");
    bus.AddSpy("C");
    auto sender = bus.engine.CreateObject("Sender")->AddComponent<Sender>();
    // The first payload has a Board where UIController wants an integer and fails there; the
    // second is well formed and reaches C.
    sender->queue = {Payload{3, std::make_shared<Board>()}, Payload{3, 2}};

    engine::LogCapture log;
    bus.engine.Frame(1 / 60.f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("InvalidCastError"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("OnFrame"), std::string::npos) << log.Lines()[0].text;

    bus.engine.Frame(1 / 60.f);
    EXPECT_EQ(sender->frames, 2);
    EXPECT_EQ(bus.Texts(),
              (Texts{"A ShowWinScreen [3,?]", "A ShowWinScreen [3,2]", "C ShowWinScreen [3,2]"}));
    // Still the one line from the first frame: the good broadcast logged nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(BusFailures, ChangingTheListDuringAWalkEndsItBeforeTheNextController) {
    struct Case {
        const char* what;
        int changer;  // which of the three spies changes the list
        bool add;
        // Ends with the changer's own entry, since its handler finishes before the walk notices
        // the change.
        Texts heard;
    };
    const Case cases[] = {
        {"a controller added by the second", 1, true, {"A MapStarted", "B MapStarted"}},
        {"the first removed by the second", 1, false, {"A MapStarted", "B MapStarted"}},
        {"a controller added by the last",
         2,
         true,
         {"A MapStarted", "B MapStarted", "C MapStarted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BusScene bus;
        Ref<Spy> spies[] = {bus.AddSpy("A"), bus.AddSpy("B"), bus.AddSpy("C")};
        // Runs in the middle of Notify's walk. Capturing by reference is enough, as the handler is
        // called only within this iteration, while bus and spies live.
        spies[c.changer]->onHeard = [&, add = c.add](GameEvents, const Payload&) {
            if (add)
                bus.AddSpy("Late");  // registers itself on creation
            else
                bus.main->Unregistrate(*spies[0]);
        };
        // Throws even when the last spy makes the change and no old entry is left to visit. When B
        // removes A, the list shrinks to B, C, and a walk that just counted on to index 2 would
        // silently miss C.
        EXPECT_THROW(bus.main->Notify(GameEvents::MapStarted, nullptr, {}),
                     engine::InvalidOperationError);
        EXPECT_EQ(bus.Texts(), c.heard);
        // Three spies, plus one added or minus one removed: the exception does not roll the change
        // back.
        EXPECT_EQ(bus.main->controllersList.size(), c.add ? 4u : 2u) << "the change itself stands";
    }
}

TEST(BusFailures, UnregistratingAnAbsentControllerDuringAWalkIsNoChange) {
    BusScene bus;
    Ref<Spy> a = bus.AddSpy("A");
    auto stranger = std::make_shared<Spy>();
    // Only a real change ends a walk. Nothing is removed here, so B must still be reached.
    a->onHeard = [&](GameEvents, const Payload&) { bus.main->Unregistrate(*stranger); };
    bus.AddSpy("B");
    EXPECT_NO_THROW(bus.main->Notify(GameEvents::MapStarted, nullptr, {}));
    EXPECT_EQ(bus.Texts(), (Texts{"A MapStarted", "B MapStarted"}));
}

}  // namespace
}  // namespace slipway
