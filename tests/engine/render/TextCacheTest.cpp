// TextCacheTest.cpp: texts are put together from kept glyphs, and look as if drawn afresh.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/TextCache.h"

using engine::TextCache;

TEST(TextCache, AClockTickingForMinutesKeepsOnlyTheGlyphsOfItsDigits) {
    TextCache texts;
    char clock[8];
    for (int hundredths = 0; hundredths < 6000; hundredths += 7) {
        std::snprintf(clock, sizeof clock, "%02d.%02d", hundredths / 100, hundredths % 100);
        ASSERT_TRUE(texts.Get(clock, 56, true, 0));
    }
    // Ten digits and the point, each at a few sub-pixel offsets: not one entry per text.
    EXPECT_LE(texts.size(), 11u * TextCache::kShifts);
    EXPECT_GE(texts.size(), 11u);
}

TEST(TextCache, ATextFromKeptGlyphsEqualsTheSameTextLaidOutFromNothing) {
    TextCache warm;
    for (const char* other : {"Your time is 12.34s", "LEVEL", "Pause Replay Menu", "ÄÖÜ ß"})
        warm.Get(other, 40, false, 0);
    for (const char* text :
         {"Your time is 07.90s you made 4 steps", "Slide wall to wall.\nTake a coin", "ÄÖÜ"}) {
        TextCache cold;
        const auto a = warm.Get(text, 40, false, 300), b = cold.Get(text, 40, false, 300);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->width, b->width) << text;
        EXPECT_EQ(a->lineWidths, b->lineWidths) << text;
        EXPECT_EQ(a->coverage, b->coverage) << text;
        EXPECT_GT(a->lineWidths.size(), 0u);
    }
}
