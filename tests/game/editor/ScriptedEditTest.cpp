// ScriptedEditTest.cpp: a level made from scratch in the editor by a --script run of the binary:
// saved into the assets folder, passed by the level check, shown in the menu with its preview,
// and won by playing it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/level/LevelsDBController.h"
#include "game/menu/LevelButtonController.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"
#include "tests/support/levels_pack.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::testing::ReadFile;
using engine::testing::TempFolder;

TEST(EditorScript, ALevelMadeFromScratchIsSavedShownInTheMenuAndWon) {
    TempFolder assets, data;
    std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/assets", assets.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string tierBefore = ReadFile(assets / "Data/Tiers/tier0.json");
    // The new level goes after the pack's last.
    const std::string number = std::to_string(testing::LoadPack(assets.Path()).size() + 1);
    const std::string common =
        " --assets " + assets.Path().string() + " --data-dir " + data.Path().string();

    // The editor, driven by taps and keys: draw, try it in the game, come back, save.
    const auto made =
        testing::RunProgram("slipway", "edit --new 7x9 --headless --report --script " +
                                           std::string(SLIPWAY_SOURCE_DIR) +
                                           "/tests/scripts/editor-new-level.json" + common);
    ASSERT_EQ(made.code, 0) << made.out;
    EXPECT_NE(made.out.find(R"({"scene":"Editor",)"), std::string::npos) << made.out;
    EXPECT_NE(made.out.find(R"("errors":[])"), std::string::npos) << made.out;

    // The level file and one more tier entry, with the spawn and the 3-star steps.
    const std::string level =
        ReadFile(assets / ("Data/StreamingAssets/JSONMaps/level" + number + ".json"));
    EXPECT_NE(level.find("\"MapName\": \"Level " + number + "\""), std::string::npos) << level;
    EXPECT_NE(level.find("\"Columns\": 9,\n  \"Rows\": 7,"), std::string::npos) << level;
    const std::string tier = ReadFile(assets / "Data/Tiers/tier0.json");
    EXPECT_EQ(tier, tierBefore.substr(0, tierBefore.size() - 4) +
                        ",\n{\"map\":\"Data/StreamingAssets/JSONMaps/level" + number +
                        "\",\"spawn\":{\"x\":1,\"y\":1},\"maxSteps\":5}\n]}\n");
    const auto check =
        testing::RunProgram("slipway-levels", "check --assets " + assets.Path().string());
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_NE(check.out.find(number + " levels, 0 cannot ship"), std::string::npos) << check.out;

    // Played as a player would, it is won with 3 stars.
    const auto played = testing::RunProgram(
        "slipway", "play --level " + number + " --moves d,r,u,l,u --report" + common);
    EXPECT_EQ(played.code, 0) << played.out;
    EXPECT_NE(played.out.find(R"("outcome":"won")"), std::string::npos) << played.out;
    EXPECT_NE(played.out.find(R"("stars":3)"), std::string::npos) << played.out;

    // The level menu has its card, and draws its preview.
    engine::MemoryPreferenceStore prefs;
    const testing::StoreInUse prefsInUse{prefs};
    LevelsDBController::SetDataFolder({});
    engine::Resources::SetRoot(assets.Path());
    {
        engine::Engine engine(MakeBuildList(LoadDesignerData()));
        engine.LoadSceneNow("Menu");
        engine.Frame(1 / 60.f);
        // At the end of the list, where its card is (previews are drawn for the cards in sight).
        engine.FindObjectOfType<engine::ScrollRect>()->ScrollBy({-100000, 0});
        for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
        auto card = engine.FindByName("Level" + number);
        ASSERT_TRUE(card);
        auto button = card->GetComponent<LevelButtonController>();
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->rawImage->texture);
    }
}

}  // namespace
}  // namespace slipway
