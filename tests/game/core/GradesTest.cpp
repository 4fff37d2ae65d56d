// GradesTest.cpp: the coin and step grades, the rating of a lost attempt, the UI's checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameController.h"
#include "game/core/UIController.h"
#include "tests/support/bus_spy.h"
#include "tests/support/thrown.h"

namespace slipway {
namespace {

using testing::BusScene;
using Texts = std::vector<std::string>;

// Checks how a finished level is graded and how the grades travel over the event bus. The two
// rating functions are tested as plain tables of numbers. FlowRating then sends MapSucceed to a
// GameController, which reads coins at the start, coins left and steps, updates the current map
// record and broadcasts ShowWinScreen with both grades. UIController is the receiver of that
// event, and its payload checks are tested on a bus of its own. Spies are added last, so what they
// hear also shows whether an earlier listener stopped the delivery.
TEST(FlowGrades, CoinGradeByCoinsLeft) {
    struct Case {
        int32_t start, end, grade;
    };
    const Case cases[] = {
        {5, 0, 3}, {5, 5, 0}, {5, 4, 1}, {5, 3, 2},
        {0, 0, 3}, {1, 1, 0}, {4, 3, 1}, {4, 2, 2},  // half taken is not fewer than half
        {3, 2, 2},  // 3 / 2 truncates to 1, so one coin of three is half
        {7, 5, 1}, {7, 4, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::RateMatchСoins(c.start, c.end), c.grade)
            << c.start << " coins, " << c.end << " left";
}

TEST(FlowGrades, StepGradeByTheLevelsTargetAndTheStepsMade) {
    struct Case {
        int32_t target, made, grade;
    };
    // Hitting the target exactly gives 3, and this is decided first, so 0 of 0 is 3. A target of 0
    // with steps made gives 0. Beyond that, fewer steps than the target earn only 2: the grade
    // rewards the exact number, not the shortest way.
    const Case cases[] = {
        {12, 12, 3},
        {12, 9, 2},
        {12, 20, 2},
        {0, 0, 3},
        {0, 7, 0},
        // Our rule for grade 1: more than twice the target.
        {12, 24, 2},
        {12, 25, 1},
        {1, 3, 1},
        {1, 2, 2},
        {12, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::RateMatchSteps(c.target, c.made), c.grade)
            << "target " << c.target << ", made " << c.made;
}

class FlowRating : public ::testing::Test {
protected:
    FlowRating() {
        rater = bus.Add<GameController>("GameController");
        bus.AddSpy("spy");
    }
    const CurrentMapModel& record() const { return bus.models->currentMapModel; }
    // Declared before the reference to the rater, so the bus is built first and destroyed last.
    BusScene bus;
    engine::Ref<GameController> rater;
};

TEST_F(FlowRating, ARatingStoresTheCoinsStillOnTheBoardAndTheCoinGradeAndSendsBothGrades) {
    bus.models->currentMapModel.maxSteps = 7;
    bus.main->Notify(GameEvents::MapSucceed, nullptr, Payload{5, 2, 7});  // 3 of 5 taken, on target
    EXPECT_EQ(record().coinsTaken, 2);
    EXPECT_EQ(record().result, 2);
    EXPECT_EQ(record().maxSteps, 7);
    ASSERT_EQ(bus.Texts(), (Texts{"spy ShowWinScreen [2,3]", "spy MapSucceed [5,2,7]"}));
    // The test passes no sender with MapSucceed, so this target shows that the rater names itself
    // when it sends the grades.
    EXPECT_EQ(bus.heard[0].target, rater.Get());

    // Starting a map clears the result of the last attempt but must keep maxSteps, or a restarted
    // level would have no target.
    bus.main->Notify(GameEvents::MapStarted, nullptr, {});
    EXPECT_EQ(record().coinsTaken, 0);
    EXPECT_EQ(record().result, 0);
    EXPECT_EQ(record().maxSteps, 7) << "the step target belongs to the level";
}

TEST_F(FlowRating, AMistypedOrShortResultFailsBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        Payload data;
        const char* error;
    };
    // In "no steps" the first two elements are valid and only the third is absent, so the
    // unchanged record shows that all three are read before the first write.
    const Case cases[] = {
        {"a Board first", {std::make_shared<Board>()}, "InvalidCastError"},
        {"a Grid point for the steps", {5, 2, engine::GridPoint{}}, "InvalidCastError"},
        {"no steps", {5, 2}, "IndexOutOfRangeError"},
        {"empty", {}, "IndexOutOfRangeError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values other than zero, so that a reset would be noticed as well as a wrong write.
        bus.models->currentMapModel = {4, 1, 9};
        bus.heard.clear();
        const testing::Thrown thrown =
            testing::ThrownBy([&] { bus.main->Notify(GameEvents::MapSucceed, nullptr, c.data); });
        EXPECT_EQ(thrown.kind, c.error) << thrown.message;
        EXPECT_EQ(record().coinsTaken, 4);
        EXPECT_EQ(record().result, 1);
        // The exception leaves Notify before the spy's turn, so neither the grades nor MapSucceed
        // itself is heard.
        EXPECT_TRUE(bus.heard.empty());
    }
}

TEST(FlowUIController, ShowWinScreenReadsTwoIntegersInOrderAndIgnoresOtherEvents) {
    struct Case {
        const char* what;
        Payload data;
        const char* error;
    };
    const Case cases[] = {
        {"two grades", {2, 3}, "none"},
        {"extra elements", {2, 3, std::make_shared<Board>()}, "none"},
        {"a Grid point first", {engine::GridPoint{1, 1}, 3}, "InvalidCastError"},
        {"a Board second", {2, std::make_shared<Board>()}, "InvalidCastError"},
        {"a lone Board: element 0 is read first", {std::make_shared<Board>()}, "InvalidCastError"},
        {"one grade", {2}, "IndexOutOfRangeError"},
        {"empty", {}, "IndexOutOfRangeError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case, so the count of events heard starts at zero.
        BusScene bus;
        bus.Add<UIController>("UIController");
        bus.AddSpy("after");
        const testing::Thrown thrown = testing::ThrownBy(
            [&] { bus.main->Notify(GameEvents::ShowWinScreen, nullptr, c.data); });
        EXPECT_EQ(thrown.kind, c.error) << thrown.message;
        // A failing controller ends the delivery, so the spy behind it hears nothing.
        EXPECT_EQ(bus.heard.size(), thrown.kind == "none" ? 1u : 0u) << "the controller after it";

        // The same broken payloads do no harm under other events, because the controller checks
        // the event before it touches the data.
        for (GameEvents ev :
             {GameEvents::MapSucceed, GameEvents::LoadMap, GameEvents::GeneratorLoadMap})
            EXPECT_NO_THROW(bus.main->Notify(ev, nullptr, c.data)) << testing::EventName(ev);
    }
}

}  // namespace
}  // namespace slipway
