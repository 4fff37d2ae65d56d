// LevelEditor.cpp: the grid pass, the tools and the read-outs.
#include "game/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/EditorDraft.h"
#include "game/editor/EditorTry.h"
#include "game/level/GeneratorMatrix.h"

namespace slipway {
namespace {

using engine::Color;
using engine::Gui;
using engine::GuiEventType;

constexpr float kGap = 3;  // between cells, reference pixels
constexpr Color kBoardBack = Color::Rgba8(20, 30, 42);
constexpr Color kDeadly = Color::Rgba8(231, 76, 60);
constexpr Color kUnknown = Color::Rgba8(255, 0, 255);
constexpr Color kDeadEnd = Color::Rgba8(255, 140, 0);
constexpr Color kBall = Color::Rgba8(255, 255, 255);
constexpr Color kBallRim = Color::Rgba8(36, 52, 71);
constexpr Color kLit = Color::Rgba8(46, 204, 113);
constexpr Color kUnlit = Color::Rgba8(58, 82, 108);
constexpr Color kGood = Color::Rgba8(46, 204, 113);
constexpr Color kBad = Color::Rgba8(255, 160, 140);

engine::Rect Inset(engine::Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

std::string StepsFor(const LevelAnalysis& analysis, int stars) {
    const auto& steps = analysis.report.minSteps[stars - 1];
    return steps ? std::to_string(*steps) : "-";
}

}  // namespace

void LevelEditor::OnStart() {
    grid->onGui = [this] { DrawGrid(); };
    dirty_ = true;
    Close(leaveQuestion);
    Close(draftQuestion);
    if (session->draftOffered) return;
    session->draftOffered = true;
    const std::filesystem::path file = DraftPath(session->draftName());
    try {
        const std::optional<EditedLevel> draft = ReadDraft(file);
        if (draft && *draft != session->level())
            Ask(draftQuestion, session->Title() + " has a draft: edits from an earlier run that " +
                                   "were never saved. Restore them?");
    } catch (const engine::EngineError& error) {
        // Kept for the author to look into, out of the way of the next draft.
        const std::filesystem::path aside = file.string() + ".damaged";
        std::error_code moved;
        std::filesystem::rename(file, aside, moved);
        session->Say(
            std::string(error.what()) +
            (moved ? "; it is left as it is." : "; it was moved to " + aside.string() + "."));
        engine::Log::Warning(session->message());
    }
}

void LevelEditor::OnFrame() {
    if (engine().input().GetKeyDown(engine::Key::Escape)) Leave();
    KeepDraft();
    if (dirty_) Refresh();
}

bool LevelEditor::OnQuitAsked() {
    if (!session->HasUnsavedEdits()) return true;
    Close(draftQuestion);
    Ask(leaveQuestion, session->Title() + " has edits that are not saved.");
    return false;
}

void LevelEditor::Ask(EditorQuestion& question, const std::string& text) {
    question.text->text = text;
    question.panel->SetActive(true);
    dirty_ = true;
}

void LevelEditor::Close(EditorQuestion& question) {
    if (question.panel) question.panel->SetActive(false);
    dirty_ = true;
}

void LevelEditor::Leave() {
    if (draftQuestion.asked()) return Close(draftQuestion);  // the draft stays for later
    if (leaveQuestion.asked()) return CancelLeave();
    if (!OnQuitAsked()) return;
    EndRun();
}

void LevelEditor::EndRun() {
    KeepDraft();  // the last frame has run
    engine().EndRun();
}

void LevelEditor::SaveAndLeave() {
    Close(leaveQuestion);
    if (session->Save(assets)) EndRun();
}

void LevelEditor::DiscardAndLeave() {
    Close(leaveQuestion);
    discarded_ = true;
    try {
        RemoveDraft(DraftPath(session->draftName()));
        session->keptDraft.clear();
    } catch (const engine::EngineError& error) {
        engine::Log::Warning(error.what());
    }
    EndRun();
}

void LevelEditor::CancelLeave() { Close(leaveQuestion); }

void LevelEditor::RestoreDraft() {
    Close(draftQuestion);
    try {
        if (const std::optional<EditedLevel> draft = ReadDraft(DraftPath(session->draftName())))
            session->RestoreDraft(*draft);
    } catch (const engine::EngineError& error) {
        session->Say(std::string(error.what()) + ". It is left as it is.");
    }
}

void LevelEditor::DiscardDraft() {
    Close(draftQuestion);
    try {
        RemoveDraft(DraftPath(session->draftName()));
        session->Say("The draft is gone.");
    } catch (const engine::EngineError& error) {
        session->Say(error.what());
    }
}

std::filesystem::path LevelEditor::DraftPath(const std::string& name) const {
    return DraftFile(engine::Application::persistentDataPath(), name);
}

void LevelEditor::KeepDraft() {
    // Nothing is touched while the author has not yet said what becomes of an old draft; and
    // only the draft this run wrote is ever removed on its own.
    if (discarded_ || draftQuestion.asked() || draftRevision_ == session->revision()) return;
    draftRevision_ = session->revision();
    if (!engine::Application::persistentDataWritable()) return;  // said once, at start
    try {
        // A new level saved for the first time is a level of the tier now: its draft moves.
        if (!session->keptDraft.empty() &&
            (session->keptDraft != session->draftName() || !session->HasUnsavedEdits())) {
            RemoveDraft(DraftPath(session->keptDraft));
            session->keptDraft.clear();
        }
        if (session->HasUnsavedEdits()) {
            WriteDraft(DraftPath(session->draftName()), session->level());
            session->keptDraft = session->draftName();
        }
    } catch (const engine::EngineError& error) {
        // Said once: the edits are still here, only a crash would lose them.
        if (draftProblem_.empty()) {
            draftProblem_ = std::string("Unsaved edits cannot be kept as a draft: ") + error.what();
            engine::Log::Warning(draftProblem_);
            session->Say(draftProblem_ + ".");
            dirty_ = true;
        }
    }
}

engine::Rect LevelEditor::CellRect(engine::GridPoint cell) const {
    const engine::Vec2 area = grid->GetComponent<engine::RectTransform>()->size();
    const float side = std::floor(std::min(area.x / session->width(), area.y / session->height()));
    const float left = std::floor((area.x - side * session->width()) / 2);
    const float top = std::floor((area.y - side * session->height()) / 2);
    return {left + cell.x * side, top + cell.y * side, side, side};
}

std::optional<engine::GridPoint> LevelEditor::CellAt(engine::Vec2 point) const {
    for (int32_t y = 0; y < session->height(); ++y)
        for (int32_t x = 0; x < session->width(); ++x)
            if (CellRect({x, y}).Contains(point)) return engine::GridPoint{x, y};
    return std::nullopt;
}

void LevelEditor::DrawGrid() {
    engine::GuiEvent* event = Gui::current();
    if (!event) return;
    EditorSession& s = *session;
    if (event->type == GuiEventType::Repaint) {
        const engine::Rect first = CellRect({0, 0});
        const engine::Rect last = CellRect({s.width() - 1, s.height() - 1});
        Gui::DrawRect({first.x - 10, first.y - 10, last.x + last.w - first.x + 20,
                       last.y + last.h - first.y + 20},
                      kBoardBack, engine::SpriteShape::RoundedSquare);
    }
    // One call per cell. With the click-cycle tool each cell is the grid painter's own control;
    // the other tools take the press themselves.
    const bool press = event->type == GuiEventType::MouseDown;
    const std::optional<engine::GridPoint> pressed =
        press ? CellAt(event->mousePosition) : std::nullopt;
    for (int32_t y = 0; y < s.height(); ++y)
        for (int32_t x = 0; x < s.width(); ++x) {
            const engine::GridPoint cell{x, y};
            int32_t code = s.CellAt(cell);
            if (s.tool == EditorTool::Cycle) {
                const int32_t next = GeneratorMatrix::DrawDoubleList(CellRect(cell), code);
                if (next != code && s.SetCell(cell, next)) dirty_ = true;
                code = next;
            } else if (pressed && *pressed == cell && event->type == GuiEventType::MouseDown) {
                Gui::MarkChanged();
                event->Use();
                const bool done =
                    s.tool == EditorTool::Spawn ? s.PlaceSpawn(cell) : s.ToggleDeadly(cell);
                (void)done;
                dirty_ = true;  // a refused edit has a message to show
            }
            DrawCell(cell, s.CellAt(cell));
        }
}

void LevelEditor::DrawCell(engine::GridPoint cell, int32_t code) {
    const engine::Rect r = Inset(CellRect(cell), kGap / 2);
    const float side = r.w;
    // The grid painter's colours for its four codes; a deadly cell (and any code a hand-made file
    // may hold) has its own, so nothing is logged on every frame.
    const bool painted = code >= Road && code <= Coin;
    const Color fill = painted               ? GeneratorMatrix::PickCellColor(code)
                       : code == kDeadlyCode ? kDeadly
                                             : kUnknown;
    Gui::DrawRect(r, fill, engine::SpriteShape::RoundedSquare);
    const int font = static_cast<int>(side * 0.42f);
    if (code == Coin)
        Gui::DrawRect(Inset(r, side * 0.28f), Color::Rgba8(196, 142, 22),
                      engine::SpriteShape::Circle);
    if (code == Exit) Gui::Label(r, "EXIT", static_cast<int>(side * 0.26f), {1, 1, 1, 1}, true);
    if (code == kDeadlyCode) Gui::Label(r, "\u2715", font, {1, 1, 1, 1}, true);
    const LevelAnalysis& analysis = session->analysis();
    if (analysis.deadEnd && *analysis.deadEnd == cell)
        Gui::DrawRect(Inset(r, side * 0.36f), kDeadEnd, engine::SpriteShape::Circle);
    for (const engine::GridPoint& coin : analysis.unreachableCoins)
        if (coin == cell) Gui::Label(r, "?", font, {1, 1, 1, 1}, true);
    if (cell == session->spawn()) {
        Gui::DrawRect(Inset(r, side * 0.14f), kBallRim, engine::SpriteShape::Circle);
        Gui::DrawRect(Inset(r, side * 0.19f), kBall, engine::SpriteShape::Circle);
    }
}

void LevelEditor::ChooseTool(EditorTool tool) {
    session->tool = tool;
    static constexpr const char* kHints[] = {"Press a cell: road, wall, exit, coin, road again.",
                                             "Press a road cell to start the ball there.",
                                             "Press a cell to make it deadly, or road again."};
    session->Say(kHints[static_cast<int>(tool)]);
    dirty_ = true;
}

void LevelEditor::Undo() {
    session->Undo();
    dirty_ = true;
}

void LevelEditor::Redo() {
    session->Redo();
    dirty_ = true;
}

void LevelEditor::Grow(int32_t columns, int32_t rows) {
    session->Resize(session->width() + columns, session->height() + rows);
    dirty_ = true;
}

void LevelEditor::Try() {
    if (!session->CanTry()) {
        const auto problems = session->SaveProblems();
        session->Say("Cannot try it yet: " +
                     (problems.empty() ? std::string("no move list wins.") : problems.front()));
        dirty_ = true;
        return;
    }
    TryInGame(engine(), *tier, *progress, *session);
}

void LevelEditor::Save() {
    session->Save(assets);
    dirty_ = true;
}

void LevelEditor::Refresh() {
    dirty_ = false;
    const EditorSession& s = *session;
    const LevelAnalysis& analysis = s.analysis();
    title->text =
        s.Title() + "  \u00b7  " + std::to_string(s.width()) + " x " + std::to_string(s.height());
    const std::vector<std::string> problems = s.SaveProblems();
    if (problems.empty()) {
        verdict->text = "Ready: winnable with 3 stars";
        verdict->color = kGood;
    } else {
        verdict->text = analysis.CanWin() ? "Winnable, but not ready to save" : "Cannot be won yet";
        verdict->color = kBad;
    }
    steps->text = "Fewest steps   \u2605\u2605\u2605 " + StepsFor(analysis, 3) +
                  "    \u2605\u2605 " + StepsFor(analysis, 2) + "    \u2605 " +
                  StepsFor(analysis, 1);
    std::string said = problems.empty() ? "" : problems.front();
    if (analysis.deadEnd) {
        const std::string trap = "Dead end at column " + std::to_string(analysis.deadEnd->x + 1) +
                                 ", row " + std::to_string(analysis.deadEnd->y + 1) +
                                 ": once the ball stops there, it cannot win.";
        said = said.empty() ? trap : said + "\n" + trap;
    }
    for (const engine::GridPoint& coin : analysis.unreachableCoins)
        if (said.find("no road takes the coin") == std::string::npos)
            said += (said.empty() ? "" : "\n") + std::string("No road takes the coin at column ") +
                    std::to_string(coin.x + 1) + ", row " + std::to_string(coin.y + 1) + ".";
    advice->text = said;
    message->text = s.message();
    for (size_t i = 0; i < toolFaces.size(); ++i)
        toolFaces[i]->color = static_cast<int>(i) == static_cast<int>(s.tool) ? kLit : kUnlit;
    undoButton->interactable = s.CanUndo();
    redoButton->interactable = s.CanRedo();
    tryButton->interactable = s.CanTry();
}

}  // namespace slipway
