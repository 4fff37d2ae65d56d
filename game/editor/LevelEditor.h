// LevelEditor.h: the editor scene's behaviour: draws the level grid one immediate-mode cell at a
// time, paints with the palette (presses, drags, the right button, keys), shows the 3-star road,
// keeps the author's read-outs current, asks before work is lost, and manages the pack.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorSession.h"
#include "game/level/LevelsDB.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// A panel put over the editor (inactive while not shown) and the text it says.
struct EditorPanel {
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> text;
    bool shown() const { return panel && panel->activeSelf(); }
};

/// The colours the editor paints as it runs: its grid's numbers and the cells the grid painter
/// has no colour for, the verdict, the pack's level buttons. The scene sets them from its look.
struct EditorPalette {
    using Color = engine::Color;
    Color numbers = Color::Rgba8(140, 160, 184);
    Color deadly = Color::Rgba8(231, 76, 60);
    Color unknown = Color::Rgba8(255, 0, 255);  ///< a code of no kind
    Color coinCore = Color::Rgba8(196, 142, 22);
    Color good = Color::Rgba8(46, 204, 113), bad = Color::Rgba8(255, 160, 140);
    Color thisLevel = Color::Rgba8(244, 196, 48), thisLevelInk = Color::Rgba8(36, 52, 71);
    Color otherLevel = Color::Rgba8(58, 82, 108), otherLevelInk = Color::Rgba8(236, 240, 243);
};

class LevelEditor : public engine::Component {
public:
    /// The advice lines shown at most; the rest are counted ("+ 9 more").
    static constexpr size_t kAdviceLines = 3;
    /// The level buttons on one page of the pack panel.
    static constexpr int kLevelsPerPage = 36;

    std::shared_ptr<EditorSession> session;
    /// Where saves go: the assets folder in use.
    std::filesystem::path assets;
    /// The tier the game plays and its progress records: a try puts the level there.
    std::shared_ptr<MapsTiers> tier;
    LevelsDBRef progress;
    EditorPalette palette;

    engine::Ref<engine::ImmediateGui> grid;  ///< its rectangle is the drawing area
    engine::Ref<engine::Text> title, verdict, steps, stepsNote, advice, message, pointerCell;
    /// The palette's highlight frames, in EditorTool order: the chosen one shows.
    std::array<engine::Ref<engine::SceneObject>, kEditorToolCount> toolFrames;
    engine::Ref<engine::Button> undoButton, redoButton, tryButton, saveButton, roadButton;
    engine::Ref<engine::Text> roadCaption;  ///< "Show road" or "Hide road"
    /// Edits not saved, before leaving or opening another level: Save, Discard or Cancel.
    EditorPanel unsavedQuestion;
    /// A draft of this level from an earlier run: Restore or Discard.
    EditorPanel draftQuestion;
    /// Deleting the level from the pack: Delete or Keep.
    EditorPanel deleteQuestion;
    /// The pack: its levels to open, and what can be done with the level in its place.
    EditorPanel packPanel;
    std::vector<engine::Ref<engine::Button>> levelButtons;  ///< kLevelsPerPage of them
    engine::Ref<engine::Button> moveUpButton, moveDownButton, deleteButton, pageButton;
    /// The level's name being typed.
    EditorPanel namePanel;
    /// The level's code and its link, copied to the clipboard.
    EditorPanel sharePanel;

    // What the buttons and keys do.
    void ChooseTool(EditorTool tool);
    void Undo();
    void Redo();
    void Grow(int32_t columns, int32_t rows);
    void Try();
    void Save();
    /// Shows the level's code and the link to it on the web page, and copies both to the
    /// clipboard; a level that cannot be shared yet is said why in the message.
    void Share();
    void CloseShare();
    /// Shows the 3-star road on the board move by move, or hides it.
    void ToggleRoad();
    /// Escape, or the window's close button: asks first when there are unsaved edits, else
    /// ends the run. While a question or panel is up, Escape closes it.
    void Leave();
    // The answers to the unsaved-edits question: what was asked for happens after Save or
    // Discard.
    void SaveUnsaved();
    void DiscardUnsaved();
    void KeepEditing();
    void RestoreDraft();
    void DiscardDraft();
    // The pack.
    void OpenPack();
    void ClosePack();
    void NextPage();
    /// Opens the level on button `slot` of the page shown.
    void OpenLevelAt(int slot);
    /// Opens level `number` of the pack (asking first about unsaved edits).
    void OpenLevel(int32_t number);
    void SaveAsNew();
    void MoveUp() { MoveBy(-1); }
    void MoveDown() { MoveBy(1); }
    void AskDelete();
    void ConfirmDelete();
    void CancelDelete();
    void StartNaming();
    void ConfirmName();
    void CancelName();

    /// The cell at a point of the grid's own coordinates (reference pixels from its top-left).
    std::optional<engine::GridPoint> CellAt(engine::Vec2 point) const;
    /// The rectangle a cell is drawn in, in the grid's own coordinates.
    engine::Rect CellRect(engine::GridPoint cell) const;
    /// The move of the road shown (0: the ball at its start), when the road is shown.
    std::optional<size_t> roadStep() const;

    void OnStart() override;
    void OnFrame() override;
    /// The window is closing: with unsaved edits the author is asked first.
    bool OnQuitAsked() override;
    void OnApplicationQuit() override { KeepDraft(); }

private:
    // The grid (LevelEditorGrid.cpp).
    void DrawGrid();
    void DrawCell(engine::GridPoint cell, int32_t code);
    void DrawRoad();
    void PressCell(engine::GridPoint cell, bool secondary);
    void DragTo(engine::GridPoint cell);
    // Input and read-outs.
    void ReadKeys();
    void FollowStroke();
    void StepRoad();
    void Refresh();
    void Show(EditorPanel& panel, const std::string& text);
    void Hide(EditorPanel& panel);
    bool Blocked() const;
    /// Asks about unsaved edits when there are any, then does `next` (at once when there are
    /// none, after Save or Discard otherwise).
    void WhenSaved(const std::string& when, std::function<void()> next);
    // The pack (LevelEditorPack.cpp).
    void ShowPage();
    void OpenNow(int32_t number);
    void MoveBy(int32_t by);
    void KnowPack();
    void ReloadTier();
    // Drafts.
    void OfferDraft();
    /// The draft file follows the level: written while it has unsaved edits, gone when not.
    void KeepDraft();
    std::filesystem::path DraftPath(const std::string& name) const;
    void EndRun();

    bool dirty_ = true;                   // the read-outs need redoing
    uint64_t shownRevision_ = 0;          // the session's revision the read-outs show
    uint64_t draftRevision_ = 0;          // the session's revision the draft file shows
    std::string draftProblem_;            // why drafts cannot be kept, once said
    bool discarded_ = false;              // the author threw the edits away: no draft is kept
    std::function<void()> afterUnsaved_;  // what the unsaved-edits question was asked for
    // A press held on the grid: the kind it paints and the last cell painted.
    std::optional<EditorTool> stroke_;
    bool strokeSecondary_ = false;
    engine::GridPoint strokeAt_;
    // The road shown: the move, and the time spent on it.
    bool roadShown_ = false;
    size_t roadStep_ = 0;
    float roadClock_ = 0;
    uint64_t roadRevision_ = 0;
    int page_ = 0;
    std::string typedName_;
    bool nameUntouched_ = false;  // the name shown is the old one: typing replaces it
    std::optional<engine::GridPoint> hovered_;
};

}  // namespace slipway
