// SceneControllerTest.cpp: LoadMap reads the chosen level and hands its Board on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/SceneController.h"
#include "tests/support/bus_spy.h"
#include "tests/support/flow_corridors.h"
#include "tests/support/thrown.h"

namespace slipway {
namespace {

using testing::BusScene;
using testing::Corridor;

// Sends LoadMap to a real SceneController and checks what it broadcasts and what it writes to
// Models. Tier 0 holds five good corridors; tier 1 holds two broken levels, one without a loader
// and one whose JSON has a fraction among its values. The controller is registered before the spy,
// so the spy hears the GeneratorLoadMap sent from inside the controller's handler before the
// LoadMap that caused it, and hears nothing if the controller throws.
class LoaderSceneController : public ::testing::Test {
protected:
    LoaderSceneController() {
        auto odd = testing::TierOf({Corridor(1), Corridor(1)});
        odd->mapLoaders[0]->loader = nullptr;  // an object without a loader
        odd->mapLoaders[1]->loader->MapJson =
            R"({"MapName":"x","Columns":1,"Rows":1,"Version":"1","Values":[0.5]})";
        bus.models->Tiers = {testing::TierOf(testing::Corridors(5)), odd};
        controller = bus.Add<SceneController>("SceneController");
        bus.AddSpy("spy");
    }
    // The payload is the tier index followed by the level index, both counted from 0.
    void LoadMap(const Payload& data) {
        bus.main->Notify(GameEvents::LoadMap, bus.main.Get(), data);
    }

    BusScene bus;
    engine::Ref<SceneController> controller;
};

TEST_F(LoaderSceneController, LoadMapReadsTheChosenLevelAndBroadcastsItsBoardAndSpawn) {
    LoadMap({0, 4});
    ASSERT_EQ(testing::Texts(bus.heard),
              (std::vector<std::string>{"spy GeneratorLoadMap [?,?]", "spy LoadMap [0,4]"}))
        << "the level is handed on inside the LoadMap broadcast";
    const testing::Heard& handed = bus.heard[0];
    EXPECT_EQ(handed.target, controller.Get());
    // Level index 4 is the fifth corridor, parsed here again from its art as the expected result.
    const AsciiLevel fifth = ParseAsciiLevel(Corridor(5).art);
    EXPECT_EQ(*handed.data.Board(0), fifth.board);
    EXPECT_EQ(handed.data.Point(1), (engine::GridPoint{fifth.spawn.col, fifth.spawn.row}));

    const Models& models = *bus.models;
    EXPECT_EQ(models.currentMapModel.maxSteps, 15);
    EXPECT_EQ(models.gameStateModel.currentMapIndes, 4);
    EXPECT_EQ(models.gameStateModel.currentTierIndex, 0);

    // Copied out before the second load, which adds to bus.heard and so may invalidate the
    // reference `handed`.
    const BoardRef first = handed.data.Board(0);
    LoadMap({0, 4});
    // Each load leaves two entries, so index 2 is the second load's GeneratorLoadMap.
    EXPECT_NE(bus.heard[2].data.Board(0).get(), first.get()) << "every load cuts a new Board";
}

TEST_F(LoaderSceneController, AFailedLoadWritesNothingAndBroadcastsNothing) {
    struct Case {
        const char* what;
        Payload data;
        const char* error;
    };
    // The valid indexes are 0 to 4 in tier 0 and 0 to 1 for the tiers, so 5 and 2 are each the
    // first one out of range. A payload of just {0} fails when its missing second element is read.
    const Case cases[] = {
        {"the sixth of five levels", {0, 5}, "IndexOutOfRangeError"},
        {"a negative index", {0, -1}, "IndexOutOfRangeError"},
        {"a tier that does not exist", {2, 0}, "IndexOutOfRangeError"},
        {"an object without a loader", {1, 0}, "NullReferenceError"},
        {"a level file with a fraction", {1, 1}, "InvalidCastError"},
        {"no level index", {0}, "IndexOutOfRangeError"},
        {"a Board for the tier", {std::make_shared<Board>()}, "InvalidCastError"},
        {"a Grid point for the index", {0, engine::GridPoint{4, 0}}, "InvalidCastError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marker values, set again for each case so that a write made by one failed load cannot
        // hide or spoil the next check.
        bus.models->currentMapModel.maxSteps = 99;
        bus.models->gameStateModel = {7, 7};
        bus.heard.clear();
        const testing::Thrown thrown = testing::ThrownBy([&] { LoadMap(c.data); });
        EXPECT_EQ(thrown.kind, c.error) << thrown.message;
        EXPECT_TRUE(bus.heard.empty()) << "not even the spy after the failing controller hears it";
        EXPECT_EQ(bus.models->currentMapModel.maxSteps, 99);
        EXPECT_EQ(bus.models->gameStateModel.currentMapIndes, 7);
        EXPECT_EQ(bus.models->gameStateModel.currentTierIndex, 7);
    }
}

TEST_F(LoaderSceneController, OtherEventsAreIgnoredWhateverTheirPayload) {
    for (GameEvents ev :
         {GameEvents::MapStarted, GameEvents::ShowWinScreen, GameEvents::GeneratorLoadMap})
        EXPECT_NO_THROW(bus.main->Notify(ev, nullptr, {}));
    // One entry per event sent: the controller neither read the empty payloads, which would have
    // thrown, nor broadcast anything of its own.
    EXPECT_EQ(bus.heard.size(), 3u);
}

}  // namespace
}  // namespace slipway
