// ShopControllerTest.cpp: the colour shop: its table, first open, buying and selecting, the
// stored list, reopening, and damaged stored keys.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/shop/ShopController.h"
#include "tests/support/in_use.h"
#include "tests/support/shop_screens.h"

namespace slipway {
namespace {

using engine::PlayerPrefs;
using testing::ScreensRun;

// Every test begins with an empty store and no run. Stored keys can thus be set up first, and Open
// then builds the shop that reads them.
class Shop : public ::testing::Test {
protected:
    ShopController& shop() const { return *run->engine->FindObjectOfType<ShopController>(); }
    void Open() { run = std::make_unique<ScreensRun>(); }
    // A tap on a locked colour tries to buy it, and a tap on an open one selects it, so buying and
    // selecting takes two taps. An index outside the list throws from at().
    void Tap(int i) {
        shop().shopColors.at(i)->GetComponent<engine::Button>()->onClick.Invoke();
        run->Frames(1);
    }
    // The answer is read from the screen: a colour is open when its "Closed" child is inactive.
    // Indexes come out in table order, whereas the stored list keeps the order of opening, so the
    // two may differ.
    std::vector<int> Unlocked() const {
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(shop().shopColors.size()); ++i)
            if (!shop().shopColors[i]->Find("Closed")->activeSelf()) open.push_back(i);
        return open;
    }
    engine::Color Preview() const { return shop().currentColor->color; }
    std::string Cash() const { return shop().CashInShop->text; }
    const std::vector<engine::Color>& table = ShopController::BallColors::ballColors;

    engine::MemoryPreferenceStore store;
    testing::StoreInUse storeInUse{store};
    std::unique_ptr<ScreensRun> run;
};

TEST_F(Shop, TheTableHoldsTheNearestFloatsToEachByte) {
    ASSERT_EQ(table.size(), 15u);
    struct Case {
        int index;
        float r, g, b;
    };
    // Each channel is a byte divided by 255 and compared exactly, not within a tolerance: 225 /
    // 255 gives 0.88235295 and 127 / 255 gives 0.49803922.
    const Case cases[] = {{0, 1, 1, 1},
                          {1, 0.88235295f, 0.87450981f, 0},
                          {5, 1, 0.49803922f, 0},
                          {6, 1, 0, 0.33333334f},
                          {7, 0.72549021f, 0, 1},
                          {9, 0.68235296f, 0.64313728f, 0.24705882f},
                          {10, 0.1254902f, 0.50980395f, 0.3882353f},
                          {11, 0, 0.68627453f, 1},
                          {12, 0.11372549f, 0.47450981f, 0.13725491f},
                          {13, 0.50196081f, 0.1882353f, 0.41960785f},
                          {14, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.index].r, c.r) << c.index;
        EXPECT_EQ(table[c.index].g, c.g) << c.index;
        EXPECT_EQ(table[c.index].b, c.b) << c.index;
        EXPECT_EQ(table[c.index].a, 1.0f) << c.index;
    }
}

TEST_F(Shop, FirstOpenShowsWhiteOpenEveryOtherColourLockedAndTheBalance) {
    Open();
    // The loop below indexes all 15 items, so a shorter list has to stop the test here.
    ASSERT_EQ(shop().shopColors.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        auto item = shop().shopColors[i];
        EXPECT_EQ(item->GetComponent<engine::Image>()->color, table[i]) << i;
        EXPECT_EQ(item->Find("Closed/Price")->GetComponent<engine::Text>()->text, "23")
            << "one price for all";
    }
    EXPECT_EQ(Unlocked(), std::vector<int>{0});
    EXPECT_EQ(Preview(), table[0]);
    // The opening balance of 115 pays for exactly five colours at 23 each.
    EXPECT_EQ(Cash(), "115");
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 115);
    // Opening the shop writes the starting list and the balance, but no "Color": white is shown as
    // the fallback until a colour is selected.
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0");
    EXPECT_FALSE(PlayerPrefs::HasKey("Color"));
}

TEST_F(Shop, BuyingOpensWithoutSelectingAndTheListKeepsTheOrderOfOpening) {
    Open();
    Tap(5);
    Tap(2);
    EXPECT_EQ(Unlocked(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0 5 2");
    // Two purchases leave 115 - 2 * 23 = 69.
    EXPECT_EQ(Cash(), "69");
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 69);
    EXPECT_EQ(Preview(), table[0]) << "a purchase does not select";
    EXPECT_FALSE(PlayerPrefs::HasKey("Color"));

    Tap(5);  // the second touch selects
    EXPECT_EQ(Preview(), table[5]);
    EXPECT_EQ(PlayerPrefs::GetInt("Color"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 69) << "selecting costs nothing";
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0 5 2");
}

TEST_F(Shop, ABuyKeepsTheColoursAnotherGameOpenedMeanwhile) {
    Open();
    // The stored list changes while the shop is open, so a buy has to read it again and merge it.
    // Writing back only the colours this shop knows would lose 7. The expected result puts the
    // shop's own 0 and 5 first, then 7, and drops 99 as outside the table.
    PlayerPrefs::SetString("OpenedColors", "0 7 99");  // another game on the folder bought 7
    Tap(5);
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0 5 7");
    EXPECT_EQ(Unlocked(), (std::vector<int>{0, 5, 7}));
    EXPECT_EQ(Cash(), "92") << "only this shop's buy is paid for";
}

TEST_F(Shop, TheBalanceRunsExactlyToNoughtThenPurchasesAreIgnored) {
    Open();
    // Five purchases at 23 use up the 115 exactly, so the last one checks that a balance equal to
    // the price is enough.
    for (int i : {1, 2, 3, 4, 14}) Tap(i);
    EXPECT_EQ(Cash(), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 0);
    // With nothing left, a tap on a locked colour changes neither the list nor the balance.
    Tap(7);
    EXPECT_EQ(Unlocked(), (std::vector<int>{0, 1, 2, 3, 4, 14}));
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0 1 2 3 4 14");
    EXPECT_EQ(Cash(), "0");
}

TEST_F(Shop, ReopeningKeepsColoursAndSelectionAndGivesTheBalanceAgain) {
    Open();
    Tap(5);
    Tap(14);
    // The first tap on 14 bought it and this one selects it, which is what stores "Color" for the
    // reopening.
    Tap(14);
    run.reset();
    // The capture starts after the first run has closed, so the lines counted below come from the
    // second opening alone.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(Unlocked(), (std::vector<int>{0, 5, 14}));
    EXPECT_EQ(Preview(), table[14]);
    // The two purchases had brought the balance down to 69; opening the shop sets it to 115 again
    // instead of carrying on from there.
    EXPECT_EQ(Cash(), "115");
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 115);
    EXPECT_EQ(log.Count("opened0") + log.Count("opened5") + log.Count("opened14"), 3);
}

TEST_F(Shop, DamagedStoredKeysAreSkippedWithALogLineAndWhiteIsNeverLocked) {
    struct Case {
        std::string opened;
        std::vector<int> unlocked;
        std::string storedAfter;
    };
    // Pieces are split at spaces and must be plain decimal indexes from 0 to 14, so 15 is the
    // first one too high, and "+3", "0x2" and "2.0" are all refused. One usable index is enough to
    // keep the list as it is, without adding 0: "3 99 -1 15" opens 3 alone. Only a list with no
    // usable index falls back to "0".
    const Case cases[] = {
        {"0  5", {0, 5}, "0 5"},   // a double space leaves an empty piece
        {"0 x 5", {0, 5}, "0 5"},  // a word
        {"3 99 -1 15", {3}, "3"},  // outside the table
        {"4 4 6", {4, 6}, "4 6"},  // twice the same colour
        {"7 ", {7}, "7"},          // a trailing space
        {"junk", {0}, "0"},        // nothing usable: the designer's list
        {" ", {0}, "0"},          {"+3 0x2 2.0", {0}, "0"},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        PlayerPrefs::SetString("OpenedColors", c.opened);
        engine::LogCapture log;
        Open();
        EXPECT_EQ(Unlocked(), c.unlocked) << '"' << c.opened << '"';
        // Opening also writes the cleaned list back, so the damage is gone from the store before
        // anything is bought.
        EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), c.storedAfter) << '"' << c.opened << '"';
        EXPECT_TRUE(log.Contains("OpenedColors"))
            << '"' << c.opened << "\": no line says what was skipped";
        EXPECT_FALSE(log.Contains("Error")) << '"' << c.opened << '"';
        EXPECT_EQ(Cash(), "115");
        run.reset();
    }
}

TEST_F(Shop, AHugeDamagedListIsReportedInOneShortLine) {
    // Thousands of bad pieces, one of them a line break: the log gets one short line quoting
    // a few, not one line per piece that repeats the whole value.
    std::string opened = "9\nfake-line";
    // The first piece holds a line break but no space, so it counts as a single bad piece. With
    // these 5000 that makes 5001 skipped, and the 3 added last is the only usable index.
    for (int i = 0; i < 5000; ++i) opened += " x" + std::to_string(i);
    opened += " 3";
    PlayerPrefs::SetString("OpenedColors", opened);
    engine::LogCapture log;
    Open();
    EXPECT_EQ(Unlocked(), std::vector<int>{3});
    int skipLines = 0;
    for (const engine::LogLine& line : log.Lines()) {
        // The limits apply to every captured line, so the long value must not reach the log by way
        // of another message either.
        EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 300);
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
        if (line.text.find("skipped 5001 piece") != std::string::npos) ++skipLines;
    }
    EXPECT_EQ(skipLines, 1);
    // The line break is quoted as a question mark, so a stored value cannot start a log line of
    // its own.
    EXPECT_TRUE(log.Contains("\"9?fake-line\""));
}

TEST_F(Shop, AnUnusableColourMeansWhite) {
    // 15 is just past the last index, -1 is just before the first, and 1000 is far outside.
    for (int stored : {15, -1, 1000}) {
        store.DeleteAll();
        PlayerPrefs::SetInt("Color", stored);
        engine::LogCapture log;
        Open();
        EXPECT_EQ(Preview(), table[0]) << stored;
        EXPECT_TRUE(log.Contains("\"Color\"")) << stored;
        run.reset();
    }
    store.DeleteAll();
    PlayerPrefs::SetString("Color", "blue");  // an integer key holding text reads as 0
    Open();
    EXPECT_EQ(Preview(), table[0]);
}

TEST_F(Shop, AnEmptyDesignerListLeavesEveryColourLockedAndStoresNothing) {
    run = std::make_unique<ScreensRun>("First");
    // The designer's list is set on the component before its scene is built.
    run->engine->LoadSceneNow("Shop");
    ShopController& first = shop();
    EXPECT_EQ(first.openColorIndexes, std::vector<int32_t>{0}) << "the game's own designer list";
    // Opening the regular shop has already stored its list and balance. They are wiped here so
    // that the checks at the end see only what the second shop writes.
    store.DeleteAll();
    engine::Engine& e = *run->engine;
    auto object = e.CreateObject("EmptyShop");
    // Creation waits while the object is inactive, which leaves time to fill in the references
    // that the component needs.
    object->SetActive(false);
    auto other = object->AddComponent<ShopController>();
    // The second shop borrows the first one's widgets, container and prefab, and only
    // openColorIndexes is left empty.
    other->currentColor = first.currentColor;
    other->CashInShop = first.CashInShop;
    other->ballsContainer = first.ballsContainer;
    other->ballPrefab = first.ballPrefab;
    object->SetActive(true);  // creation runs now, with the empty list
    for (auto& item : other->shopColors) EXPECT_TRUE(item->Find("Closed")->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("OpenedColors"));
    // The balance is given even when no colour could be opened, so it does not depend on the list.
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 115);
}

TEST_F(Shop, APriceThatIsNotANumberBuysNothing) {
    Open();
    // The price is taken from the label's text at the moment of the tap, so changing the text
    // after opening is enough to spoil it.
    shop().shopColors[3]->Find("Closed/Price")->GetComponent<engine::Text>()->text = "free";
    engine::LogCapture log;
    Tap(3);
    EXPECT_TRUE(log.Contains("ParseError")) << "the template's fault is reported";
    // The failed parse has to come before any change: the colour stays locked, and neither the
    // money nor the list is touched.
    EXPECT_EQ(Unlocked(), std::vector<int>{0});
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 115);
    EXPECT_EQ(PlayerPrefs::GetString("OpenedColors"), "0");
}

TEST_F(Shop, BackAndEscapeLeadToTheMenu) {
    Open();
    run->engine->FindByName("BackButton")->GetComponent<engine::Button>()->onClick.Invoke();
    run->Frames(1);
    EXPECT_EQ(run->SceneName(), "Menu");
    run->Open("Shop");
    // The key press is given two frames to bring up the menu, where the button's direct call
    // needed one.
    run->engine->input().PressKey(engine::Key::Escape);
    run->Frames(2);
    EXPECT_EQ(run->SceneName(), "Menu");
}

}  // namespace
}  // namespace slipway
