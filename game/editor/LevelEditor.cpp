// LevelEditor.cpp: the frame: keys and strokes, the questions, the drafts and the read-outs.
#include "game/editor/LevelEditor.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/editor/EditorDraft.h"
#include "game/editor/EditorTry.h"
#include "game/editor/EditorWords.h"

namespace slipway {
namespace {

using engine::Color;
using engine::Key;

// Longer advice lines are cut, so each stays one line under the grid.
constexpr size_t kLongestAdvice = 66;
// The title's width in reference pixels over a bold character's width per point of type.
constexpr float kTitleFit = 390 / 0.64f;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The middle
// dot in the title is two bytes, 0xC2 0xB7, and counts once.
size_t Characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// ReadKeys casts the index of the key found here straight to an EditorTool, so this order has to
// follow that enum.
constexpr Key kToolKeys[kEditorToolCount] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                             Key::Digit5, Key::Digit6, Key::Digit7};

// `stars` must be 1 to 3, since it picks entry `stars - 1`. A star count with no known road shows
// as a dash.
std::string StepsFor(const LevelAnalysis& analysis, int stars) {
    const auto& steps = analysis.report.minSteps[stars - 1];
    return steps ? std::to_string(*steps) : "-";
}

// What the game's step counter shows for a road of `moves` moves: it leaves out the winning one.
std::string CounterFor(const LevelAnalysis& analysis, int stars) {
    // With a fewest of 12 moves StepsFor gives "12" and this gives "11".
    const auto& steps = analysis.report.minSteps[stars - 1];
    return steps ? std::to_string(*steps - 1) : "-";
}

// A line cut to fit: whole characters, then an ellipsis.
std::string Clipped(const std::string& line) {
    // `characters` counts lead bytes; `cut` is the byte offset just past the last whole character
    // accepted, so the cut cannot split a multi-byte character.
    size_t characters = 0, cut = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        // A line of 70 characters comes back as its first 65 and the ellipsis, 66 in all.
        if (++characters > kLongestAdvice - 1) return line.substr(0, cut) + "\u2026";
        // For a two-byte character starting at byte 10, `cut` begins at 11 and the loop below
        // moves it on to 12.
        cut = i + 1;
        while (cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) ++cut;
    }
    return line;
}

}  // namespace

// Panels are hidden before the draft is looked at, because OfferDraft may put its question up and
// a later Hide would take it away again.
void LevelEditor::OnStart() {
    grid->onGui = [this] { DrawGrid(); };
    for (EditorPanel* panel :
         {&unsavedQuestion, &draftQuestion, &deleteQuestion, &packPanel, &namePanel, &sharePanel})
        Hide(*panel);
    KnowPack();
    // Back from a try: what was said before it is old news.
    if (session->draftOffered) session->Say("");
    // The flag that the draft was offered lives in the session, not in this component, so a new
    // editor on the same session does not ask twice.
    OfferDraft();
    dirty_ = true;
}

// Refresh comes last so that whatever the keys, the stroke, the road or a draft problem changed
// shows in the same frame. It runs only when something set `dirty_` or the session's revision
// moved.
void LevelEditor::OnFrame() {
    ReadKeys();
    FollowStroke();
    StepRoad();
    KeepDraft();
    if (dirty_ || shownRevision_ != session->revision()) Refresh();
}

// True lets the window close. False holds it open while the question is up; Save or Discard then
// ends the run through EndRun, and KeepEditing drops the request.
bool LevelEditor::OnQuitAsked() {
    if (!session->HasUnsavedEdits()) return true;
    for (EditorPanel* panel :
         {&draftQuestion, &deleteQuestion, &packPanel, &namePanel, &sharePanel})
        Hide(*panel);
    WhenSaved("before leaving", [this] { EndRun(); });
    return false;
}

// Handles keys in order of claim: the name being typed takes them all, then Escape and Return
// answer whatever is up, and only with no panel shown do the editing keys count.
void LevelEditor::ReadKeys() {
    const engine::Input& input = engine().input();
    if (namePanel.shown()) {
        // The old name stands selected: the first key typed replaces it, as in any text field.
        if (nameUntouched_ && (!input.typedText().empty() || input.GetKeyDown(Key::Backspace))) {
            // Backspace on the untouched name therefore empties it whole instead of cutting one
            // character.
            typedName_.clear();
            nameUntouched_ = false;
        }
        // Drops control codes and DEL. The cast matters where char is signed: bytes of non-ASCII
        // characters would be negative there and fail the test against 0x20.
        for (char c : input.typedText())
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typedName_ += c;
        if (input.GetKeyDown(Key::Backspace) && !typedName_.empty()) {
            // One character, however many bytes it takes.
            size_t cut = typedName_.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(typedName_[cut]) & 0xC0) == 0x80) --cut;
            // For "Zoé", four bytes, `cut` starts at 3, steps back over the continuation byte to
            // 2, and "Zo" remains.
            typedName_.erase(cut);
        }
        namePanel.text->text = typedName_ + "|";
        if (input.GetKeyDown(Key::Return)) ConfirmName();
        if (input.GetKeyDown(Key::Escape)) CancelName();
        // Without this return, the Escape that closed the name panel would also reach Leave below
        // in the same frame, and typed digits could pick tools.
        return;
    }
    // Comes before the Blocked test because Escape must still work while a panel is up: Leave
    // closes that panel.
    if (input.GetKeyDown(Key::Escape)) return Leave();
    if (input.GetKeyDown(Key::Return)) {
        if (unsavedQuestion.shown()) return SaveUnsaved();
        if (draftQuestion.shown()) return RestoreDraft();
        if (deleteQuestion.shown()) return ConfirmDelete();
    }
    // From here on keys change the board, the tool or the road shown, which must not happen behind
    // an open panel.
    if (Blocked()) return;
    // A chord is read as its keys went down: Control let go in the frame that Z went down in
    // still makes Control+Z.
    const auto withControl = [&](Key key) { return input.GetKeyDownWith(key, Key::Control); };
    // Shift turns the same chord into redo.
    if (withControl(Key::Z)) input.GetKeyDownWith(Key::Z, Key::Shift) ? Redo() : Undo();
    if (withControl(Key::Y)) Redo();
    if (withControl(Key::S)) Save();
    // While Control is held, digits, wheel and arrows do nothing. The digit loop still tests
    // withControl, for a chord whose Control was let go in the frame the digit went down.
    if (input.GetKey(Key::Control)) return;
    for (int i = 0; i < kEditorToolCount; ++i)
        if (input.GetKeyDown(kToolKeys[i]) && !withControl(kToolKeys[i]))
            ChooseTool(static_cast<EditorTool>(i));
    // The wheel steps through the palette: away from the author is the one before.
    if (const float notches = input.mouseScrollDelta().y; notches != 0) {
        // One step per frame, however many notches the wheel turned.
        const int by = notches > 0 ? -1 : 1;
        // Adding the count keeps the remainder from going negative: from tool 0, one back is (0 -
        // 1 + 7) % 7 = 6, the last tool.
        ChooseTool(static_cast<EditorTool>(
            (static_cast<int>(session->tool) + by + kEditorToolCount) % kEditorToolCount));
    }
    if (roadShown_) {
        // Steps run from 0, the ball at its start, to `moves` inclusive, so a road of 12 moves has
        // 13 positions.
        const size_t moves = session->analysis().road.size();
        if (input.GetKeyDown(Key::Right)) roadStep_ = std::min(roadStep_ + 1, moves);
        if (input.GetKeyDown(Key::Left) && roadStep_ > 0) --roadStep_;
        if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::Left)) {
            // The clock has to climb from -2 to the move's usual hold, so a move held for 0.6
            // stays for 2.6 before the road runs on by itself.
            roadClock_ = -2;  // a while on the move the author chose
            dirty_ = true;
        }
    }
}

// A new panel has to be added here, or keys and the right button will act on the board behind it;
// OnStart, OnQuitAsked and Leave keep lists of their own.
bool LevelEditor::Blocked() const {
    return unsavedQuestion.shown() || draftQuestion.shown() || deleteQuestion.shown() ||
           packPanel.shown() || namePanel.shown() || sharePanel.shown();
}

// Starts strokes for the right button only, but follows and ends any stroke that is open,
// whichever button holds it.
void LevelEditor::FollowStroke() {
    const engine::Input& input = engine().input();
    // The right button paints road, as a press of the road kind would.
    if (!stroke_ && input.GetSecondaryDown() && !Blocked()) {
        const engine::Vec2 at = input.pointerPosition();
        // The grid must be the topmost thing under the pointer, so a press on something lying over
        // it paints nothing.
        if (engine::EventSystem::RaycastTop(engine(), at).Get() == grid.Get())
            if (const auto cell = CellAt(grid->ScreenToGui(at))) PressCell(*cell, true);
        return;
    }
    if (!stroke_) return;
    // Only the button that began the stroke keeps it alive; letting go of the other one does not
    // end it.
    const bool held = strokeSecondary_ ? input.GetSecondary() : input.GetPointer();
    if (held) {
        const engine::Vec2 at = strokeSecondary_ || input.touchCount() == 0
                                    ? input.pointerPosition()
                                    : input.GetTouch(0).position;
        // Off the cells nothing is painted, yet the stroke stays open until release, so a drag may
        // leave the board and come back.
        if (const auto cell = CellAt(grid->ScreenToGui(at))) DragTo(*cell);
        return;
    }
    session->EndStroke();
    stroke_.reset();
    dirty_ = true;
}

// Plays the road in a loop, and starts it again from the ball's first cell whenever an edit has
// changed the session's revision.
void LevelEditor::StepRoad() {
    if (!roadShown_) return;
    const std::vector<RoadMove>& road = session->analysis().road;
    if (roadRevision_ != session->revision()) {
        roadRevision_ = session->revision();
        // Refresh reads `road[roadStep_ - 1]`, so a step left over from a longer road must be
        // reset before it runs.
        roadStep_ = 0;
        roadClock_ = 0;
        dirty_ = true;
    }
    // An edit may leave no road at all. `roadShown_` stays on, so the playing resumes once an edit
    // brings a road back.
    if (road.empty()) return;
    // Each move a moment, the start and the finish a little longer, then again from the start.
    roadClock_ += engine().deltaTime();
    // A road of 12 moves takes 0.9 + 11 * 0.6 + 1.6 = 9.1 for one round.
    const float hold = roadStep_ == 0 ? 0.9f : roadStep_ >= road.size() ? 1.6f : 0.6f;
    if (roadClock_ < hold) return;
    roadClock_ = 0;
    roadStep_ = roadStep_ >= road.size() ? 0 : roadStep_ + 1;
    dirty_ = true;
}

std::optional<size_t> LevelEditor::roadStep() const {
    if (!roadShown_) return std::nullopt;
    return roadStep_;
}

// The panel object must be set; its text may be absent, and then only the panel appears.
void LevelEditor::Show(EditorPanel& panel, const std::string& text) {
    if (panel.text) panel.text->text = text;
    panel.panel->SetActive(true);
    dirty_ = true;
}

void LevelEditor::Hide(EditorPanel& panel) {
    if (panel.panel) panel.panel->SetActive(false);
    dirty_ = true;
}

// The stroke is dropped first because FollowStroke does not ask Blocked about a stroke already
// open: a held button would go on painting behind the question.
void LevelEditor::WhenSaved(const std::string& when, std::function<void()> next) {
    session->EndStroke();
    stroke_.reset();
    if (!session->HasUnsavedEdits()) return next();
    // Only one action waits at a time. Closing the window while the question is up for another
    // reason replaces that action with EndRun.
    afterUnsaved_ = std::move(next);
    Show(unsavedQuestion,
         session->Title() + " has edits that are not saved. Save them " + when + "?");
}

// Each Escape closes one panel and stops there; only with none up does it go on to leaving the
// editor.
void LevelEditor::Leave() {
    if (namePanel.shown()) return CancelName();
    if (deleteQuestion.shown()) return CancelDelete();
    if (draftQuestion.shown()) return Hide(draftQuestion);  // the draft stays for later
    if (unsavedQuestion.shown()) return KeepEditing();
    if (packPanel.shown()) return ClosePack();
    if (sharePanel.shown()) return CloseShare();
    WhenSaved("before leaving", [this] { EndRun(); });
}

void LevelEditor::EndRun() {
    KeepDraft();  // the last frame has run
    engine().EndRun();
}

void LevelEditor::SaveUnsaved() {
    Hide(unsavedQuestion);
    if (!session->Save(assets)) return;  // the message says why; the author decides again
    KeepDraft();
    ReloadTier();
    // The stored action is emptied before it runs, so it may call WhenSaved itself and store a new
    // one without that being wiped afterwards.
    if (auto next = std::exchange(afterUnsaved_, nullptr)) next();
}

void LevelEditor::DiscardUnsaved() {
    Hide(unsavedQuestion);
    try {
        RemoveDraft(DraftPath(session->draftName()));
        session->keptDraft.clear();
    } catch (const engine::EngineError& error) {
        engine::Log::Warning(error.what());
    }
    // Set even when the draft could not be removed. The edits are still in the session, and
    // without this flag the KeepDraft call in EndRun would write them out again.
    discarded_ = true;
    if (auto next = std::exchange(afterUnsaved_, nullptr)) next();
}

void LevelEditor::KeepEditing() {
    Hide(unsavedQuestion);
    afterUnsaved_ = nullptr;
}

void LevelEditor::OfferDraft() {
    if (session->draftOffered) return;
    session->draftOffered = true;
    const std::filesystem::path file = DraftPath(session->draftName());
    try {
        const std::optional<EditedLevel> draft = ReadDraft(file);
        // A draft equal to the level as it stands holds nothing to restore, so no question is
        // asked.
        if (draft && *draft != session->level())
            Show(draftQuestion, session->Title() + " has a draft: edits from an earlier run " +
                                    "that were never saved. Restore them?");
    } catch (const engine::EngineError& error) {
        // Kept for the author to look into, out of the way of the next draft.
        const std::filesystem::path aside = file.string() + ".damaged";
        // Despite its name this holds the rename's error: it tests true when the move failed. This
        // overload reports through it and does not throw.
        std::error_code moved;
        std::filesystem::rename(file, aside, moved);
        session->Say(
            std::string(error.what()) +
            (moved ? "; it is left as it is." : "; it was moved to " + aside.string() + "."));
        engine::Log::Warning(session->message());
    }
}

void LevelEditor::RestoreDraft() {
    // Hiding the question also lifts KeepDraft's hold, which leaves draft files alone while it is
    // shown.
    Hide(draftQuestion);
    try {
        if (const std::optional<EditedLevel> draft = ReadDraft(DraftPath(session->draftName())))
            session->RestoreDraft(*draft);
    } catch (const engine::EngineError& error) {
        session->Say(error.what());
    }
}

void LevelEditor::DiscardDraft() {
    // Hide marks the read-outs dirty, so either message below appears at the next Refresh.
    Hide(draftQuestion);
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
    if (discarded_ || draftQuestion.shown() || draftRevision_ == session->revision()) return;
    // Noted before the attempt, so a failing disk is tried once per revision and not on every
    // frame.
    draftRevision_ = session->revision();
    if (!engine::Application::persistentDataWritable()) return;  // said once, at start
    try {
        // A new level saved for the first time is a level of the tier now: its draft moves.
        if (!session->keptDraft.empty() &&
            (session->keptDraft != session->draftName() || !session->HasUnsavedEdits())) {
            // Reached when the level's draft name has changed or nothing is unsaved any more. In
            // the first case the block below then writes the draft under its new name.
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
            // The text doubles as the flag that it has been said; it is not cleared here, so later
            // failures stay quiet.
            draftProblem_ = std::string("Unsaved edits cannot be kept as a draft: ") + error.what();
            engine::Log::Warning(draftProblem_);
            session->Say(draftProblem_ + ".");
            dirty_ = true;
        }
    }
}

void LevelEditor::ChooseTool(EditorTool tool) {
    session->tool = tool;
    // Indexed by the tool's value, so the hints must stay in EditorTool order.
    static constexpr const char* kHints[kEditorToolCount] = {
        "Road: press or drag over cells to clear them (the right button does it too).",
        "Walls: press or drag to draw them; the right button paints road.",
        "Coins: press or drag to lay them; the first one taken opens the exit.",
        "Deadly cells: press or drag; the ball that stops on one is lost.",
        "The exit: press a border cell; the old exit becomes wall.",
        "The ball: press a road cell to start it there.",
        "The grid's cycle: each press turns a cell road, wall, exit, coin, road again."};
    session->Say(kHints[static_cast<int>(tool)]);
    dirty_ = true;
}

void LevelEditor::Undo() {
    // A button still held would otherwise let FollowStroke paint over the board just restored.
    // Redo does the same.
    stroke_.reset();
    session->Undo();
    dirty_ = true;
}

void LevelEditor::Redo() {
    stroke_.reset();
    session->Redo();
    dirty_ = true;
}

void LevelEditor::Grow(int32_t columns, int32_t rows) {
    // The arguments are changes, not sizes: Grow(0, -1) on a 9 x 7 board asks for 9 x 6.
    session->Resize(session->width() + columns, session->height() + rows);
    dirty_ = true;
}

void LevelEditor::ToggleRoad() {
    // Turns on only when there is a road to show, but can always be turned off.
    roadShown_ = !roadShown_ && !session->analysis().road.empty();
    roadStep_ = 0;
    roadClock_ = 0;
    // Taking the current revision here keeps StepRoad from treating the road as changed and
    // restarting it.
    roadRevision_ = session->revision();
    if (!roadShown_ && session->analysis().road.empty())
        session->Say("There is no road to 3 stars to show yet.");
    dirty_ = true;
}

void LevelEditor::Try() {
    if (!session->CanTry()) {
        // Only the first problem is named. The fallback covers a level that cannot be tried
        // although nothing stands against saving it.
        const auto problems = session->SaveProblems();
        session->Say("Cannot try it yet: " +
                     (problems.empty() ? std::string("no move list wins.") : problems.front()));
        dirty_ = true;
        return;
    }
    session->EndStroke();
    TryInGame(engine(), *tier, *progress, *session);
}

void LevelEditor::Save() {
    session->EndStroke();
    stroke_.reset();
    if (session->Save(assets)) ReloadTier();
    // Marked dirty whether or not the save worked, so that the session's message is shown in both
    // cases.
    dirty_ = true;
}

// Rebuilds every read-out from the session and keeps nothing of the old ones, so a caller only has
// to set `dirty_`.
void LevelEditor::Refresh() {
    dirty_ = false;
    shownRevision_ = session->revision();
    const EditorSession& s = *session;
    const LevelAnalysis& analysis = s.analysis();
    // The size and separators keep this text from being empty, so the division below never meets
    // zero. The fit is 390 / 0.64, about 609: 30 characters give type 20, up to 19 keep the full
    // 32, and from 51 on it stays at 12.
    title->text = s.Title() + "  \u00b7  " + std::to_string(s.width()) + " x " +
                  std::to_string(s.height()) + (s.HasUnsavedEdits() ? "  \u00b7  not saved" : "");
    // One line however long the name: the type shrinks to fit.
    title->fontSize = std::clamp(static_cast<int>(kTitleFit / Characters(title->text)), 12, 32);
    const std::vector<std::string> problems = s.SaveProblems();
    if (problems.empty()) {
        verdict->text = "Ready: winnable with 3 stars";
        verdict->color = palette.good;
    } else {
        // A board shared with another level is named before winnability, since such a level may
        // well be winnable.
        const auto same = s.SameBoardAs();
        verdict->text = same ? "Same board as level " + std::to_string(*same) + ": not its own"
                        : analysis.CanWin() ? "Winnable, but not ready to save"
                                            : "Cannot be won yet";
        verdict->color = palette.bad;
    }
    steps->text = "Fewest moves   \u2605\u2605\u2605 " + StepsFor(analysis, 3) +
                  "    \u2605\u2605 " + StepsFor(analysis, 2) + "    \u2605 " +
                  StepsFor(analysis, 1);
    // Both tests are needed: `roadShown_` can stay on after an edit that leaves no road.
    if (roadShown_ && !analysis.road.empty()) {
        // Down, up, right, left: indexed by the move's direction value, so the order must match
        // that enum.
        static constexpr const char* kArrows[] = {"\u2193", "\u2191", "\u2192", "\u2190"};
        const size_t n = analysis.road.size();
        // Step 0 has no move behind it and gets its own text; step 5 of 12 shows the arrow of
        // `road[4]`.
        stepsNote->text =
            roadStep_ == 0 ? "The 3-star road: the ball at its start, " + std::to_string(n) +
                                 " moves to go (\u2190 \u2192 step through)"
                           : "The 3-star road: move " + std::to_string(roadStep_) + " of " +
                                 std::to_string(n) + " " +
                                 kArrows[static_cast<int>(analysis.road[roadStep_ - 1].direction)] +
                                 (roadStep_ == n ? ", out through the exit" : "");
    } else if (analysis.CanWin()) {
        stepsNote->text = "The game's counter shows one less (" + CounterFor(analysis, 3) + ", " +
                          CounterFor(analysis, 2) + ", " + CounterFor(analysis, 1) +
                          "): it leaves out the winning move.";
    } else {
        stepsNote->text = "";
    }

    // The advice: what is wrong, then the traps; a few lines, the rest counted.
    std::vector<std::string> lines = problems;
    if (analysis.deadEnd)
        lines.push_back("Dead end at " + Place(*analysis.deadEnd) +
                        ": once the ball stops there, it cannot win.");
    for (size_t i = 0; i < analysis.unreachableCoins.size(); ++i) {
        const std::string line =
            "No road takes the coin at " + Place(analysis.unreachableCoins[i]) + ".";
        // A coin whose place an earlier line already mentions, such as the dead end, gets no
        // second line.
        if (std::none_of(lines.begin(), lines.end(), [&](const std::string& said) {
                return said.find(Place(analysis.unreachableCoins[i])) != std::string::npos;
            }))
            lines.push_back(line);
    }
    if (lines.size() > kAdviceLines) {
        // The count takes up a line itself: of 9 lines the first 2 stay and the third reads "+ 7
        // more".
        const size_t more = lines.size() - (kAdviceLines - 1);
        lines.resize(kAdviceLines - 1);
        lines.push_back("+ " + std::to_string(more) + " more");
    }
    std::string said;
    for (const std::string& line : lines) said += (said.empty() ? "" : "\n") + Clipped(line);
    advice->text = said;
    message->text = s.message();
    // The hovered cell is checked against the board again, because a resize may have cut it off
    // since it was noted.
    pointerCell->text = "Cells are (x,y) from 0, as the tier file counts them" +
                        (hovered_ && s.OnBoard(*hovered_)
                             ? "  \u00b7  " + Place(*hovered_) + ": " + KindOf(s.CellAt(*hovered_))
                             : std::string());
    for (size_t i = 0; i < toolFrames.size(); ++i)
        toolFrames[i]->SetActive(static_cast<int>(i) == static_cast<int>(s.tool));
    undoButton->interactable = s.CanUndo();
    redoButton->interactable = s.CanRedo();
    tryButton->interactable = s.CanTry();
    roadButton->interactable = !analysis.road.empty();
    roadCaption->text = roadShown_ && !analysis.road.empty() ? "Hide road" : "Show road";
}

}  // namespace slipway
