// InputTest.cpp: a touch keeps its began phase for its first frame, and a flick still ends.
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

// Calls stand in for platform touch events here, and EndFrame marks each frame boundary. A touch
// that begins and ends within one frame shows Began at its press point, then Ended at its release
// point on the next frame, and is gone after a second EndFrame. The later tests cover a drag
// spread over frames and a cancel, which must not read as a release.
TEST(Input, AFlickWithinOneFrameBeginsAtItsPressAndEndsOnTheNextFrame) {
    Input input;
    input.TouchBegan({100, 100});
    input.TouchMoved({100, 160});
    input.TouchEnded({100, 220});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 100}));
    EXPECT_TRUE(input.GetPointerDown());
    input.EndFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 220}));
    EXPECT_TRUE(input.GetPointerUp());
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ASlowDragMovesThenEnds) {
    Input input;
    input.TouchBegan({10, 10});
    input.EndFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMoved({40, 10});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    input.EndFrame();
    // The Began frame is already over, so Ended shows at once, with no EndFrame in between.
    input.TouchEnded({80, 10});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetPointerUp());
}

TEST(Input, ACanceledTouchEndsWithNoReleaseEvenWithinItsFirstFrame) {
    for (const bool sameFrame : {false, true}) {
        Input input;
        input.TouchBegan({10, 10});
        // Without this call the cancel lands in the touch's first frame, and Canceled shows only
        // after the EndFrame below.
        if (!sameFrame) input.EndFrame();
        input.TouchCanceled({60, 10});
        if (sameFrame) input.EndFrame();  // it began for the whole of its first frame
        ASSERT_EQ(input.touchCount(), 1) << sameFrame;
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled) << sameFrame;
        EXPECT_TRUE(input.GetPointerCanceled()) << sameFrame;
        EXPECT_FALSE(input.GetPointerUp()) << sameFrame;
        EXPECT_FALSE(input.GetPointer()) << sameFrame;
        input.EndFrame();
        EXPECT_EQ(input.touchCount(), 0) << sameFrame;
        EXPECT_FALSE(input.GetPointerCanceled()) << sameFrame;
    }
}
