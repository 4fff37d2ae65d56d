// TextCacheTest.cpp: texts are put together from kept glyphs, and look as if drawn afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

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

TEST(TextCache, ATextAskedForAgainIsTheKeptMaskAndTheKeptMasksStayBounded) {
    TextCache texts;
    const auto first = texts.Get("Level 97", 84, true, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(texts.Get("Level 97", 84, true, 0), first) << "the same ask: the kept mask";
    for (const auto& other :
         {texts.Get("Level 97", 84, false, 0), texts.Get("Level 97", 85, true, 0),
          texts.Get("Level 97", 84, true, 60), texts.Get("Level 98", 84, true, 0)})
        EXPECT_NE(other, first) << "another face, size, width or text is laid out for itself";
    // Thousands of large texts, each new: what is kept stays under its bound in bytes, and a
    // mask handed out before the cache started afresh is still whole.
    size_t askedBytes = 0, smallest = SIZE_MAX;
    for (int n = 0; n < 3000; ++n) {
        const auto mask = texts.Get("Card " + std::to_string(n), 168, true, 0);
        ASSERT_TRUE(mask);
        askedBytes += mask->coverage.size();
        smallest = std::min(smallest, mask->coverage.size());
    }
    EXPECT_GT(askedBytes, 10 * TextCache::kMostTextBytes) << "enough texts to pass the bound";
    EXPECT_GE(texts.texts(), 1u);
    EXPECT_LE(texts.texts() * smallest, TextCache::kMostTextBytes) << texts.texts();
    EXPECT_EQ(first->coverage.size(), static_cast<size_t>(first->width) * first->height);
}
