// SettingsControllerTest.cpp: the settings screen and the one sound setting: a fresh install, the
// switches across screens and runs, the stored values read at start-up, clearing all results.
#include <gtest/gtest.h>

#include "engine/render/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/core/GameControllerv2.h"
#include "game/menu/SpalshCanvas.h"
#include "game/shop/SettingsController.h"
#include "game/shop/SoundSwitch.h"
#include "tests/support/in_use.h"
#include "tests/support/shop_screens.h"

namespace slipway {
namespace {

using engine::PlayerPrefs;
using testing::DeviceInUse;
using testing::RecordingDevice;
using testing::ScreensRun;

class Settings : public ::testing::Test {
protected:
    SettingsController& settings() const {
        return *run->engine->FindObjectOfType<SettingsController>();
    }
    bool MusicPlays() const { return SoundSwitch::Live()->music()->isPlaying(); }
    // A name that is not found counts as not shown, and so does an object under an inactive
    // parent. A false result alone does not prove that the object exists, which is why the tests
    // also check the opposite face.
    bool Shows(const char* name) const {
        auto object = run->engine->FindByName(name);
        return object && object->activeInHierarchy();
    }
    // This calls the handler directly, whether or not the button is visible, then runs a frame so
    // that the effects can settle. The object must exist and carry a Button.
    void Click(const char* name) {
        run->engine->FindByName(name)->GetComponent<engine::Button>()->onClick.Invoke();
        run->Frames(1);
    }
    /// Whether a shop item's click can be heard: the effects follow the same setting.
    bool ClickIsHeard() {
        // This moves the run to the shop, so a test that still needs the settings screen has to
        // open it again afterwards.
        run->Open("Shop");
        const size_t before = device.voices.size();
        run->engine->FindByName("Color0")->GetComponent<engine::AudioSource>()->Play();
        run->Frames(1);
        // Silence may show as no new voice or as a voice at volume 0, and both count as not heard.
        // The size check also keeps back() from being called on an empty list.
        return device.voices.size() > before && device.voices.back().volume > 0;
    }

    // The store and the device are declared before the run, so the run is destroyed first and
    // never outlives what it writes to.
    engine::MemoryPreferenceStore store;
    testing::StoreInUse storeInUse{store};
    RecordingDevice device;
    DeviceInUse inUse{device};
    std::unique_ptr<ScreensRun> run;
};

TEST_F(Settings, AFreshInstallPlaysMusicUntilTheScreenShowsBothSwitchesOff) {
    run = std::make_unique<ScreensRun>();
    EXPECT_TRUE(MusicPlays()) << "the designer's default: sound on";
    EXPECT_EQ(device.Audible(), std::vector<std::string>{"music"});
    run->Open("Settings");
    EXPECT_TRUE(Shows("SoundOff"));
    EXPECT_FALSE(Shows("SoundOn"));
    EXPECT_TRUE(Shows("VibrationOff"));
    EXPECT_FALSE(Shows("VibrationOn"));
    // With nothing stored, opening the screen is enough to silence the music that was playing a
    // moment ago, without a touch on the switch.
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(device.Audible().empty());
    EXPECT_FALSE(ClickIsHeard()) << "the switch shows off, so the effects are off too";
    // The silence lasts for this run only: with the key still missing, the next start plays music
    // again, as the missing case in the start-up test shows.
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound")) << "opening the screen stores nothing";
}

TEST_F(Settings, SwitchesAreStoredAndShownAgainWhenTheScreenReopens) {
    run = std::make_unique<ScreensRun>("Settings");
    Click("SoundOff");  // the off face: touching it turns the sound on
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_TRUE(Shows("SoundOn"));
    EXPECT_FALSE(Shows("SoundOff"));
    EXPECT_TRUE(MusicPlays());
    Click("VibrationOff");
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 1);

    // Going to another screen and back makes the settings screen show its state afresh, so both
    // switches have to agree with what was stored.
    run->Open("Shop");
    run->Open("Settings");
    EXPECT_TRUE(Shows("SoundOn"));
    EXPECT_TRUE(Shows("VibrationOn"));
    EXPECT_TRUE(MusicPlays());
    const std::vector<std::string> audible = device.Audible();
    // A second music source started by changing screens would make this count 2, which MusicPlays
    // alone would not reveal.
    EXPECT_EQ(std::count(audible.begin(), audible.end(), "music"), 1) << "one music";
    EXPECT_TRUE(ClickIsHeard());
}

TEST_F(Settings, SoundTurnedOffStaysOffInTheNextRun) {
    run = std::make_unique<ScreensRun>("Settings");
    Click("SoundOff");
    Click("SoundOn");  // and off again
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    EXPECT_FALSE(MusicPlays());
    // The run ends before the voices are cleared, so anything audible later comes from the new
    // run.
    run.reset();
    device.voices.clear();  // the app has closed

    run = std::make_unique<ScreensRun>();  // a new run starts in the shop
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(ClickIsHeard());
    EXPECT_TRUE(device.Audible().empty());
}

TEST_F(Settings, TheStoredSoundIsReadAtEveryStart) {
    struct Case {
        std::optional<int> sound;
        bool plays;
    };
    // Sound is on for a missing key or a value above 0, so 5 acts like 1, while 0 and -1 are both
    // silent.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {5, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        // Without this, the value stored by one case would still be there for the next.
        store.DeleteAll();
        if (c.sound) PlayerPrefs::SetInt("Sound", *c.sound);
        run = std::make_unique<ScreensRun>();
        EXPECT_EQ(MusicPlays(), c.plays) << (c.sound ? std::to_string(*c.sound) : "missing");
        EXPECT_EQ(ClickIsHeard(), c.plays);
        // make_unique builds the new run before the assignment destroys the old one, so without
        // this reset two runs would exist at once.
        run.reset();
    }
}

TEST_F(Settings, ClearResultsWipesEveryKeyAndTheProgressAndStartsAgain) {
    for (const char* key : {"Money", "Color", "Vibration", "Coins"}) PlayerPrefs::SetInt(key, 1);
    // Sound starts as off so that music playing at the end can only come from the cleared setting.
    PlayerPrefs::SetInt("Sound", 0);
    PlayerPrefs::SetString("OpenedColors", "0 3");
    PlayerPrefs::SetString("LastSave", "{}");
    run = std::make_unique<ScreensRun>("Settings");
    ASSERT_FALSE(MusicPlays());
    // A run started on the settings screen is given a splash canvas here, so that the clearing has
    // a live Instance to remove.
    auto splash = run->engine->CreateObject("SplashCanvas");
    splash->AddComponent<SpalshCanvas>();
    run->Frames(1);
    ASSERT_TRUE(SpalshCanvas::Instance);

    Click("ClearResults");
    EXPECT_TRUE(Shows("ConfirmClear")) << "it asks first";
    Click("Clear");
    for (const char* key :
         {"Money", "Color", "OpenedColors", "Sound", "Vibration", "Coins", "LastSave"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(GameControllerv2::Instance->db->levels.empty());
    EXPECT_FALSE(SpalshCanvas::Instance);
    EXPECT_EQ(run->SceneName(), "First");
    EXPECT_TRUE(MusicPlays()) << "the sound of a fresh install";
}

TEST_F(Settings, CancelLeavesEverything) {
    run = std::make_unique<ScreensRun>("Settings");
    // The amount is stored after the screen has opened, so the 40 checked below is what was there
    // when Cancel was clicked.
    PlayerPrefs::SetInt("Money", 40);
    Click("ClearResults");
    Click("Cancel");
    EXPECT_FALSE(Shows("ConfirmClear"));
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 40);
    EXPECT_EQ(run->SceneName(), "Settings");
}

}  // namespace
}  // namespace slipway
