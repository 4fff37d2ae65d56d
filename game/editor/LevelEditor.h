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

namespace slipway {

class LevelEditor : public engine::Component {
public:
    std::shared_ptr<EditorSession> session;
    /// Where saves go: the assets folder in use.
    std::filesystem::path assets;
    /// Designer data: plays the level as it stands in the game scene, then comes back.
    std::function<void(const EditorSession&)> tryLevel;

    engine::Ref<engine::ImmediateGui> grid;  ///< its rectangle is the drawing area
    engine::Ref<engine::Text> title, verdict, steps, advice, message;
    /// The tool buttons' faces, in EditorTool order: the chosen one is lit.
    std::array<engine::Ref<engine::Image>, 3> toolFaces;
    engine::Ref<engine::Button> undoButton, redoButton, tryButton, saveButton;

    // What the buttons do.
    void ChooseTool(EditorTool tool);
    void Undo();
    void Redo();
    void Grow(int32_t columns, int32_t rows);
    void Try();
    void Save();

    /// The cell at a point of the grid's own coordinates (reference pixels from its top-left).
    std::optional<engine::GridPoint> CellAt(engine::Vec2 point) const;
    /// The rectangle a cell is drawn in, in the grid's own coordinates.
    engine::Rect CellRect(engine::GridPoint cell) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void DrawGrid();
    void DrawCell(engine::GridPoint cell, int32_t code);
    void Refresh();
    bool dirty_ = true;  // the read-outs need redoing
};

}  // namespace slipway
