// LevelEditorShareTest.cpp: the editor's Share: the level as it stands becomes a code and a link,
// shown and put on the clipboard; a level that cannot be won with 3 stars is not shared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Engine.h"
#include "engine/core/PageAddress.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelEditor.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelCode.h"
#include "game/level/LevelsDBController.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using ::testing::HasSubstr;

// Drives the editor's Share through a real engine: Open turns a drawn board into an editing
// session, loads the Editor scene on it, and the tests then tap widgets and read the LevelEditor's
// share panel. What reaches the clipboard is caught by a writer that a test installs before it
// taps Share. That writer and the persistent data path are shared by the whole process, so the
// destructor resets both.
class ShareInEditor : public ::testing::Test {
protected:
    void Open(const char* art) {
        // Drafts of level 1 go to a folder of this test's, so none is offered to the next.
        engine::Application::SetPersistentDataPath(folder.Path());
        const AsciiLevel level = ParseAsciiLevel(art);
        LevelsDBController::SetDataFolder({});
        data = std::make_shared<DesignerData>();
        data->tiers.push_back(std::make_shared<MapsTiers>());
        data->progress = std::make_shared<LevelsDB>();
        data->editor = std::make_shared<EditorSession>(
            EditorSession::Open({level.board, {level.spawn.col, level.spawn.row}, "Drawn"}, 1));
        engine = std::make_unique<engine::Engine>(MakeBuildList(data));
        engine->LoadSceneNow("Editor");
        Frames(2);
    }
    // The engine goes first, while the data path is still this test's folder. The writer has to be
    // dropped because it refers to a vector local to the test body, which is already destroyed by
    // now.
    ~ShareInEditor() override {
        engine.reset();
        engine::Clipboard::SetWriter({});
        engine::Application::SetPersistentDataPath(before);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(1 / 60.f);
    }
    void TapWidget(const char* name) { testing::Tap(*engine, testing::CentreOf(*engine, name)); }
    LevelEditor& editor() { return *engine->FindObjectOfType<LevelEditor>(); }

    engine::testing::TempFolder folder;
    // Read while the fixture is built, before Open changes the path.
    const std::filesystem::path before = engine::Application::persistentDataPath();
    engine::MemoryPreferenceStore prefs;
    // Declared after prefs, so it is destroyed before the store it was given.
    testing::StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

// Winnable in three moves: from (1,1) right along the top row over the coin at (4,1), down column
// 4 to (4,3), then right into the exit at (5,3).
constexpr const char* kWinnable = R"(
    ######
    #o..c#
    #.##.#
    #....E
    ######)";

TEST_F(ShareInEditor, TheLevelAsItStandsIsShownAndCopiedAsACodeAndALink) {
    std::vector<std::string> copied;
    // Returning true reports the copy as made, which the panel's clipboard sentence depends on.
    engine::Clipboard::SetWriter([&copied](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    Open(kWinnable);
    TapWidget("ShareButton");
    ASSERT_TRUE(editor().sharePanel.shown());
    ASSERT_EQ(copied.size(), 1u);
    // The copied text is the code, a line break, then the link.
    const std::string code = copied[0].substr(0, copied[0].find('\n'));
    const std::string link = copied[0].substr(copied[0].find('\n') + 1);
    EXPECT_EQ(link, engine::PageAddress::Get() + "#" + code);

    // The code holds the board, the ball and the 3-star target the editor worked out.
    const CodedLevel level = ReadLevelCode(link);
    // Decoded from the whole link, not the bare code, so the page address before the # must not
    // disturb the reading.
    EXPECT_EQ(level.board, editor().session->board());
    EXPECT_EQ(level.spawn, editor().session->spawn());
    EXPECT_EQ(level.maxSteps, editor().session->analysis().stepTarget());
    const std::string shown = editor().sharePanel.text->text;
    // Only the first 30 characters are looked for, which leaves the panel free to break or shorten
    // a long code.
    EXPECT_THAT(shown, HasSubstr(code.substr(0, 30)));
    EXPECT_THAT(shown, HasSubstr("Both are on the clipboard."));

    // The panel holds every press until it is closed, by its button or Escape.
    editor().ChooseTool(EditorTool::Coin);
    engine->input().PressKey(engine::Key::Escape);
    Frames(2);
    EXPECT_FALSE(editor().sharePanel.shown());
    // With no panel open, Escape would leave the editor.
    EXPECT_EQ(engine->activeScene()->name(), "Editor") << "Escape closed the panel only";
}

TEST_F(ShareInEditor, AnEditMadeAfterwardsGivesAnotherCodeAndNoClipboardIsSaid) {
    // No writer is installed here, so there is nothing to copy to.
    Open(kWinnable);
    TapWidget("ShareButton");
    EXPECT_THAT(editor().sharePanel.text->text, HasSubstr("No clipboard in this run"));
    // Hides the fixture's member of the same name inside this test.
    const std::string before = editor().sharePanel.text->text;
    // The open panel holds every press, so the second tap on Share needs it closed first.
    TapWidget("CloseButton");
    EXPECT_FALSE(editor().sharePanel.shown());
    editor().Grow(1, 0);
    TapWidget("ShareButton");
    EXPECT_NE(editor().sharePanel.text->text, before);
}

TEST_F(ShareInEditor, ALevelThatCannotBeWonWithThreeStarsIsNotShared) {
    std::vector<std::string> copied;
    engine::Clipboard::SetWriter([&copied](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    // The winnable board with a wall at (3,1), between the ball and the coin.
    Open(R"(
        ######
        #o.#c#
        #.##.#
        #....E
        ######)");
    TapWidget("ShareButton");
    EXPECT_FALSE(editor().sharePanel.shown());
    EXPECT_TRUE(copied.empty());
    Frames(2);
    // The refusal appears in the scene's Message text, since the panel stays closed.
    EXPECT_THAT(engine->FindByName("Message")->GetComponent<engine::Text>()->text,
                HasSubstr("Cannot share it yet: cannot be won."));
}

}  // namespace
}  // namespace slipway
