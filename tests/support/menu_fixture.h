// menu_fixture.h: a level menu on level files written for the test, with a small button template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioSource.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameControllerv2.h"
#include "game/level/LevelsDBController.h"
#include "game/level/TierFile.h"
#include "game/menu/LevelButtonController.h"
#include "game/menu/MenuGeneration.h"
#include "game/util/FadeController.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

namespace slipway::testing {

/// A button like the game's: label, lock overlay, preview, its hidden "no preview" and three
/// hidden stars.
inline engine::Template TestLevelButton() {
    return {"LevelButton", [](engine::SceneObject& root) {
                root.AddComponent<engine::RectTransform>()->SetCentered({300, 420});
                root.AddComponent<engine::Image>();
                root.AddComponent<engine::Button>();
                // The samples are all zero, so the button has a clip to play but the clip is
                // silent.
                auto click = std::make_shared<engine::AudioClip>(
                    "click", std::vector<float>(engine::AudioClip::kSampleRate / 10, 0.0f));
                root.AddComponent<engine::AudioSource>()->clip = click;
                // The controller is added before the children exist; its fields are filled in
                // below as each child is made.
                auto button = root.AddComponent<LevelButtonController>();
                auto label = root.CreateChild("Label");
                label->AddComponent<engine::RectTransform>()->SetCentered({280, 60});
                button->levelIndexText = label->AddComponent<engine::Text>();
                auto lock = root.CreateChild("Lock");
                lock->AddComponent<engine::RectTransform>()->SetCentered({80, 80});
                button->lockedImage = lock->AddComponent<engine::Image>();
                lock->SetActive(false);
                auto preview = root.CreateChild("Preview");
                preview->AddComponent<engine::RectTransform>()->SetCentered({200, 200});
                button->rawImage = preview->AddComponent<engine::RawImage>();
                auto noPreview = root.CreateChild("NoPreview");
                noPreview->AddComponent<engine::RectTransform>()->SetCentered({200, 40});
                noPreview->SetActive(false);
                button->missingPreview = noPreview;
                auto stars = root.CreateChild("Stars");
                stars->AddComponent<engine::RectTransform>()->SetCentered({240, 60});
                // The three stars share one name, so only their order under "Stars" tells them
                // apart. StarsShown counts the active ones.
                for (int i = 0; i < 3; ++i) {
                    auto star = stars->CreateChild("Star");
                    star->AddComponent<engine::RectTransform>()->SetCentered({60, 60});
                    star->AddComponent<engine::Image>();
                    star->SetActive(false);
                }
            }};
}

/// A fade controller with the two clips, as the scenes make it (but not persistent).
inline engine::Ref<FadeController> MakeTestFade(engine::Engine& e) {
    auto fade = e.CreateObject("Fade");
    auto clips = fade->AddComponent<engine::Animation>();
    // Both clips get the same data and differ only in name, so their values cannot show which of
    // the two played.
    for (const char* name : {"FadeOut", "FadeIn"})
        clips->AddClip({name, 0.3f, false, {}, {}, {{0, 0}, {0.3f, 1}}});
    // Added last, so the animation and both clips are already on the object when the controller
    // joins it.
    return fade->AddComponent<FadeController>();
}

/// Level files under a temporary assets folder, a memory store, and the scene "Menu" with a
/// level holder, a fade, a 1080-wide canvas, the container and the indicator.
class MenuFixture {
public:
    // Builds no scene: the count is only stored, which leaves time to write level files and fill
    // progress before Open.
    explicit MenuFixture(int levelsCount) : levelsCount_(levelsCount) {
        LevelsDBController::SetDataFolder({});
        // The resource root is shared by the whole process, so the old one is kept here for the
        // destructor to put back.
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(assets.Path());
        // An output file stream creates no folders, so the maps folder has to exist before the
        // first level is written.
        std::filesystem::create_directories(assets / "Data/StreamingAssets/JSONMaps");
        progress = std::make_shared<LevelsDB>();
    }
    ~MenuFixture() {
        // The engine goes first, while the root still points at the temporary folder and the store
        // is still installed. Left to member destruction, it would outlive the restored root.
        engine.reset();
        engine::Resources::SetRoot(savedRoot_);
    }

    /// Level `number`'s file, drawn as ASCII art, or any text at all.
    void Level(int number, const std::string& art) {
        // Only the name, the size and the cell codes reach the file; the spawn that the parser
        // finds in the picture is not written.
        WriteText(number, LevelFileText(ParseAsciiLevel(art), "level " + std::to_string(number)));
    }
    // The text is not checked, so a test can store a broken level. Writing the same number again
    // replaces the earlier file.
    void WriteText(int number, const std::string& text) {
        engine::testing::WriteFile(assets / (LevelResourceName(number) + ".json"), text);
    }

    /// Builds the scene and runs two frames: the menu's start handler, then the buttons'.
    void Open() {
        const int count = levelsCount_;
        LevelsDBRef db = progress;
        // On a second call the new engine is built before the assignment destroys the old one.
        // Level files, stored preferences and progress carry over.
        engine = std::make_unique<engine::Engine>(std::vector<engine::SceneDefinition>{
            {"Menu",
             [this, count, db](engine::Engine& e) {
                 auto flow = e.CreateObject("GameFlow")->AddComponent<GameControllerv2>();
                 flow->db = db;
                 MakeTestFade(e);
                 auto canvas = e.CreateObject("Canvas");
                 canvas->AddComponent<engine::RectTransform>();
                 canvas->AddComponent<engine::Canvas>();
                 canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
                 auto container = canvas->CreateChild("Levels");
                 auto rect = container->AddComponent<engine::RectTransform>();
                 // The height fits two rows of cells exactly: 2 * 635 + 40 = 1310. Across, two
                 // columns take 2 * 450 + 40 = 940 of the 1080, and a third would overflow.
                 rect->SetCentered({1080, 1310});
                 auto grid = container->AddComponent<engine::GridLayoutGroup>();
                 grid->cellSize = {450, 635};
                 grid->spacing = {40, 40};
                 grid->constraint = engine::GridConstraint::FixedRowCount;
                 grid->startAxis = engine::GridAxis::Vertical;  // two rows, column by column
                 auto slider = canvas->CreateChild("Slider");
                 slider->AddComponent<engine::RectTransform>();
                 // The builder captures this to hand the menu to the tests. The fields below must
                 // be set before it returns, because the start handler reads them in the first
                 // frame.
                 menu = canvas->AddComponent<MenuGeneration>();
                 menu->levelsContainer = rect;
                 menu->levelPF = TestLevelButton();
                 menu->levelsCount = count;
                 menu->canvas = canvas;
                 menu->Slider = slider;
                 menu->PixColor = kWallColor;
                 menu->BackgroundColor = kRoadColor;
             }},
            {"Game", [](engine::Engine&) {}}});
        // Loading runs the builder above, so menu is set from here on.
        engine->LoadSceneNow("Menu");
        Frames(2);
    }

    /// Button `number` (from 1), in the order the menu made them.
    engine::SceneObject& Button(int number) const {
        // Button 3 is child 2. Call it only after Open and with a number the menu made; the
        // container gets no other children from the builder.
        return *menu->levelsContainer->sceneObject().GetChild(number - 1);
    }
    LevelButtonController& Controller(int number) const {
        return *Button(number).GetComponent<LevelButtonController>();
    }
    /// How many of button `number`'s star images show.
    int StarsShown(int number) const {
        // Reads each star's own active flag, so a star counts even if a parent is hidden. The
        // template allows 0 to 3.
        int shown = 0;
        for (auto& star : Button(number).Find("Stars")->children())
            shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
    void Frames(int count) {
        // The step is fixed and does not depend on the clock: 18 frames make 0.3 s, the length of
        // a fade clip.
        for (int i = 0; i < count; ++i) engine->Frame(1 / 60.f);
    }

    // Wall and road colours differ in red and green, so a preview pixel shows which kind of cell
    // it came from.
    static constexpr engine::Color kWallColor{0, 0, 1, 1};
    static constexpr engine::Color kRoadColor{1, 1, 1, 1};

    // Members are destroyed in reverse order, so the store is uninstalled before prefs goes, and
    // the folder is removed last.
    engine::testing::TempFolder assets;
    engine::MemoryPreferenceStore prefs;
    StoreInUse prefsInUse{prefs};
    LevelsDBRef progress;
    std::unique_ptr<engine::Engine> engine;
    // Empty until Open has run; Button, Controller and StarsShown all go through it.
    engine::Ref<MenuGeneration> menu;

private:
    int levelsCount_;
    std::filesystem::path savedRoot_;
};

}  // namespace slipway::testing
