// test_fonts.cpp: tests draw text with the game's fonts, found where the game finds them.
#include <gtest/gtest.h>

#include "engine/platform/FontFolders.h"

namespace {

class FontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { engine::FontSource::Use(engine::FontFolders::Game()); }
};

[[maybe_unused]] const auto* const kFonts =
    ::testing::AddGlobalTestEnvironment(new FontsEnvironment);

}  // namespace
