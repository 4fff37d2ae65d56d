// LevelEditorPack.cpp: the pack panel: opening another level, saving as new, naming, moving and
// deleting, each through the pack's whole-or-nothing changes.
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/editor/EditorDraft.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelPack.h"
#include "game/level/TierFile.h"

namespace slipway {
namespace {

// Lists the pack's levels a page at a time and carries out what is asked of them: open, add, move,
// delete, rename. Reads build a fresh LevelPack from the assets folder, while changes go through
// the session, after which ReloadTier brings the game's own tier in line with the files. Opening
// runs from OpenLevelAt through OpenLevel and WhenSaved to OpenNow; deleting runs from AskDelete
// to ConfirmDelete or CancelDelete. page_ is shared by the paging methods and OpenLevelAt, which
// need it to turn a button's slot into a level number.
engine::Ref<engine::Text> CaptionOf(const engine::Button& button) {
    return button.sceneObject().Find("Caption")->GetComponent<engine::Text>();
}

}  // namespace

void LevelEditor::KnowPack() {
    try {
        session->KnowPack(LevelPack(assets).Boards());
    } catch (const engine::EngineError& error) {
        // Reached when the tier file itself cannot be read; one unreadable level is only an empty
        // entry in Boards(). The session then gets an empty list rather than boards from an
        // earlier read.
        session->KnowPack({});
        engine::Log::Warning(error.what());
    }
}

void LevelEditor::ReloadTier() {
    // The game's own tier follows the files, so a try and the level numbers agree with them.
    try {
        // A failed load throws before the assignment, so the tier keeps the loaders it had.
        tier->mapLoaders = LoadTier(TierResourceName(0))->mapLoaders;
        // Progress only grows here: with 10 entries and 12 levels it gains numbers 11 and 12, and
        // after a deletion the surplus entry stays.
        while (progress->levels.size() < tier->mapLoaders.size())
            progress->levels.push_back(
                Level{static_cast<int32_t>(progress->levels.size()) + 1, false, true, 0});
    } catch (const engine::EngineError& error) {
        engine::Log::Warning(error.what());
    }
}

void LevelEditor::OpenPack() {
    session->EndStroke();
    stroke_.reset();
    // Opens on the page that holds the current level. At 20 a page, level 21 gives (21 - 1) / 20 =
    // page 1, counted from 0; a level with no number starts at page 0.
    page_ = (session->levelNumber().value_or(1) - 1) / kLevelsPerPage;
    ShowPage();
}

void LevelEditor::ClosePack() { Hide(packPanel); }

void LevelEditor::NextPage() {
    // May step past the last page; ShowPage wraps it back to the first.
    ++page_;
    ShowPage();
}

void LevelEditor::ShowPage() {
    int32_t count = 0;
    try {
        count = LevelPack(assets).size();
    } catch (const engine::EngineError& error) {
        session->Say(std::string("The pack cannot be read: ") + error.what() + ".");
        Hide(packPanel);
        return;
    }
    // Rounds up, so 41 levels at 20 a page make 3 pages. The floor of 1 keeps the remainder below
    // from dividing by zero when the tier is empty.
    const int pages = std::max(1, (count + kLevelsPerPage - 1) / kLevelsPerPage);
    page_ %= pages;
    const std::optional<int32_t> here = session->levelNumber();
    for (int slot = 0; slot < static_cast<int>(levelButtons.size()); ++slot) {
        const int32_t number = page_ * kLevelsPerPage + slot + 1;
        engine::Button& button = *levelButtons[slot];
        // Slots past the last level are hidden, which happens on a last page that is not full.
        button.sceneObject().SetActive(number <= count);
        CaptionOf(button)->text = std::to_string(number);
        // An empty `here` equals no number, so with a new level open no button is highlighted.
        CaptionOf(button)->color = here == number ? palette.thisLevelInk : palette.otherLevelInk;
        button.sceneObject().GetComponent<engine::Image>()->color =
            here == number ? palette.thisLevel : palette.otherLevel;
    }
    pageButton->sceneObject().SetActive(pages > 1);
    CaptionOf(*pageButton)->text =
        "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages);
    moveUpButton->interactable = here && *here > 1;
    moveDownButton->interactable = here && *here < count;
    // Only the last level can go, since the pack removes from its end, and never the sole one.
    deleteButton->interactable = here && *here == count && count > 1;
    Show(packPanel,
         "The pack: " + std::to_string(count) + " levels" +
             (here ? ", level " + std::to_string(*here) + " open" : ", a new level open") +
             ". Press a level to open it.");
}

void LevelEditor::OpenLevelAt(int slot) { OpenLevel(page_ * kLevelsPerPage + slot + 1); }

void LevelEditor::OpenLevel(int32_t number) {
    Hide(packPanel);
    // Pressing the level already open does nothing unless it has edits; then it is read again from
    // its files once WhenSaved lets it go on.
    if (session->levelNumber() == number && !session->HasUnsavedEdits()) return;
    WhenSaved("before opening level " + std::to_string(number),
              [this, number] { OpenNow(number); });
}

void LevelEditor::OpenNow(int32_t number) {
    try {
        // The level is read before the session is replaced, so a file that fails to read leaves
        // the current session in place.
        EditedLevel level = LevelPack(assets).ReadLevel(number);
        // The tool belongs to the session, which is replaced whole on the next line, so it is
        // carried over by hand.
        const EditorTool tool = session->tool;
        *session = EditorSession::Open(std::move(level), number);
        session->tool = tool;
    } catch (const engine::EngineError& error) {
        session->Say("Cannot open level " + std::to_string(number) + ": " + error.what() + ".");
        dirty_ = true;
        return;
    }
    discarded_ = false;
    draftRevision_ = session->revision();  // nothing to keep until the first edit
    roadShown_ = false;
    // The session is a new object and has to be told the pack's boards again.
    KnowPack();
    OfferDraft();
    dirty_ = true;
}

void LevelEditor::SaveAsNew() {
    Hide(packPanel);
    if (session->SaveAsNew(assets)) ReloadTier();
}

void LevelEditor::MoveBy(int32_t by) {
    Hide(packPanel);
    // Taken before the move, because the drafts below are named after the number the level had.
    const std::optional<int32_t> from = session->levelNumber();
    if (!session->Move(assets, by)) return;
    ReloadTier();
    // Drafts kept from earlier runs belong to the levels, not to the places: they swap too.
    const std::filesystem::path data = engine::Application::persistentDataPath();
    const std::filesystem::path a = DraftFile(data, "level" + std::to_string(*from));
    const std::filesystem::path b = DraftFile(data, "level" + std::to_string(*from + by));
    // A swap needs a third name. Moving level 3 by 1: level3 goes aside, level4 becomes level3,
    // and the one set aside becomes level4. A draft that does not exist only makes its own rename
    // fail, which is ignored, so the other still moves.
    const std::filesystem::path swap = a.string() + ".moving";
    std::error_code ignored;
    std::filesystem::rename(a, swap, ignored);
    std::filesystem::rename(b, a, ignored);
    std::filesystem::rename(swap, b, ignored);
}

void LevelEditor::AskDelete() {
    Hide(packPanel);
    const std::optional<int32_t> number = session->levelNumber();
    if (!number || session->HasUnsavedEdits()) {
        session->DeleteFromPack(assets);  // refused: the message says why
        return;
    }
    Show(deleteQuestion, "Delete level " + std::to_string(*number) +
                             " from the pack? Its entry and its file go; the board stays here " +
                             "as a new level.");
}

void LevelEditor::ConfirmDelete() {
    Hide(deleteQuestion);
    // Kept from before the deletion, after which the board stays open as a new level; the draft's
    // file name needs the old number.
    const std::optional<int32_t> number = session->levelNumber();
    if (!session->DeleteFromPack(assets)) return;
    ReloadTier();
    std::error_code ignored;  // a draft of the level that is gone has no level to go to
    std::filesystem::remove(
        DraftFile(engine::Application::persistentDataPath(), "level" + std::to_string(*number)),
        ignored);
}

void LevelEditor::CancelDelete() { Hide(deleteQuestion); }

void LevelEditor::StartNaming() {
    Hide(packPanel);
    typedName_ = session->Title();
    // A new level without a name starts from an empty field instead of the title shown for it.
    if (!session->levelNumber() && session->level().name.empty()) typedName_.clear();
    nameUntouched_ = !typedName_.empty();
    Show(namePanel, typedName_ + "|");
}

void LevelEditor::ConfirmName() {
    Hide(namePanel);
    session->Rename(typedName_);
}

void LevelEditor::CancelName() { Hide(namePanel); }

}  // namespace slipway
