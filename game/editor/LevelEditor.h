// LevelEditor.h: the editor scene's behaviour: draws the level grid one immediate-mode cell at a
// time, turns presses into edits with the tool chosen, and keeps the author's read-outs current.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorSession.h"
#include "game/level/LevelsDB.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// A question put to the author over the editor: its panel (inactive while not asked) and text.
struct EditorQuestion {
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> text;
    bool asked() const { return panel && panel->activeSelf(); }
};

class LevelEditor : public engine::Component {
public:
    std::shared_ptr<EditorSession> session;
    /// Where saves go: the assets folder in use.
    std::filesystem::path assets;
    /// The tier the game plays and its progress records: a try puts the level there.
    std::shared_ptr<MapsTiers> tier;
    LevelsDBRef progress;

    engine::Ref<engine::ImmediateGui> grid;  ///< its rectangle is the drawing area
    engine::Ref<engine::Text> title, verdict, steps, advice, message;
    /// The tool buttons' faces, in EditorTool order: the chosen one is lit.
    std::array<engine::Ref<engine::Image>, 3> toolFaces;
    engine::Ref<engine::Button> undoButton, redoButton, tryButton, saveButton;
    /// Leaving with unsaved edits: Save, Discard or Cancel.
    EditorQuestion leaveQuestion;
    /// A draft of this level from an earlier run: Restore or Discard.
    EditorQuestion draftQuestion;

    // What the buttons do.
    void ChooseTool(EditorTool tool);
    void Undo();
    void Redo();
    void Grow(int32_t columns, int32_t rows);
    void Try();
    void Save();
    /// Escape, or the window's close button: asks first when there are unsaved edits, else
    /// ends the run. While a question is up, Escape cancels it.
    void Leave();
    // The answers.
    void SaveAndLeave();
    void DiscardAndLeave();
    void CancelLeave();
    void RestoreDraft();
    void DiscardDraft();

    /// The cell at a point of the grid's own coordinates (reference pixels from its top-left).
    std::optional<engine::GridPoint> CellAt(engine::Vec2 point) const;
    /// The rectangle a cell is drawn in, in the grid's own coordinates.
    engine::Rect CellRect(engine::GridPoint cell) const;

    void OnStart() override;
    void OnFrame() override;
    /// The window is closing: with unsaved edits the author is asked first.
    bool OnQuitAsked() override;
    void OnApplicationQuit() override { KeepDraft(); }

private:
    void DrawGrid();
    void DrawCell(engine::GridPoint cell, int32_t code);
    void Refresh();
    void Ask(EditorQuestion& question, const std::string& text);
    void Close(EditorQuestion& question);
    bool Asking() const { return leaveQuestion.asked() || draftQuestion.asked(); }
    /// The draft file follows the level: written while it has unsaved edits, gone when not.
    void KeepDraft();
    void EndRun();
    std::filesystem::path DraftPath(const std::string& name) const;
    bool dirty_ = true;           // the read-outs need redoing
    uint64_t draftRevision_ = 0;  // the session's revision the draft file shows
    std::string draftProblem_;    // why drafts cannot be kept, once said
    bool discarded_ = false;      // the author threw the edits away: no draft is kept
};

}  // namespace slipway
