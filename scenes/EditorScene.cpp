// EditorScene.cpp: the scene "Editor": the palette, the level grid, the live read-outs, the
// buttons that try and save the level, and the panels over it (720 x 1280 reference, origin at
// the centre, y up).
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/LevelEditor.h"
#include "scenes/DesignerData.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Color;
using engine::Ref;
using engine::SceneObject;

namespace {

// The grid's own colours, the same in high contrast; the cycle's chip is a button's.
constexpr look::Shade kWallChip{Color::Rgba8(0, 0, 255), Color::Rgba8(0, 0, 255)};
constexpr look::Shade kCoinChip{Color::Rgba8(255, 235, 4), Color::Rgba8(255, 235, 4)};
constexpr look::Shade kExitChip{Color::Rgba8(0, 0, 0), Color::Rgba8(0, 0, 0)};
constexpr look::Shade kCycleChip = look::kButton;
// A cell holding a code of no kind: magenta, deep enough in high contrast for its white code.
constexpr look::Shade kUnknownCode{Color::Rgba8(255, 0, 255), Color::Rgba8(120, 0, 120)};

// One palette entry. The colours stay Shades, a normal and a high-contrast one, because this table
// is fixed at compile time, while the player's look is known only when the scene is built.
struct Kind {
    // Name of the button's object; with "Lit" added it also names the frame behind the button.
    const char* name;
    const char* caption;
    look::Shade fill, ink;
};
// In EditorTool order; the keys are 1 to 7.
constexpr Kind kPalette[kEditorToolCount] = {
    {"ToolRoad", "Road", look::kRoad, look::kPanelInk},
    {"ToolWall", "Wall", kWallChip, look::kInk},
    {"ToolCoin", "Coin", kCoinChip, look::kPanelInk},
    {"ToolDeadly", "Deadly", look::kDeadly, look::kInk},
    {"ToolExit", "Exit", kExitChip, look::kInk},
    {"ToolBall", "Ball", look::kButton, look::kInk},
    {"ToolCycle", "Cycle", kCycleChip, look::kInk},
};

// One answer on a panel's card. Its fill is a plain Color, already settled for the current look,
// so entries must be made while the scene is being built and not kept as constants like kPalette.
struct Choice {
    const char* name;
    const char* caption;
    Color fill;
    // Run on the editor when the button is pressed; it takes no arguments, so each answer needs a
    // method of its own.
    void (LevelEditor::*answer)();
};

// Lays the choices out in one row, left to right in list order, sharing a width of 560 around the
// centre. Callers pass the panel's root object as `card`, so the buttons appear and vanish with
// the whole panel.
void AddChoices(SceneObject& card, const Ref<LevelEditor>& editor, float y,
                std::initializer_list<Choice> choices) {
    // Two choices get 280 each, with centres at -140 and 140; three get about 186.7, with centres
    // at about -186.7, 0 and 186.7. Each button is 16 narrower than its share, which makes the
    // gap.
    const float width = 560.0f / static_cast<float>(choices.size());
    float x = -280 + width / 2;
    for (const Choice& choice : choices) {
        // The handler copies the editor reference and the method pointer. `choice` lives in the
        // caller's temporary list, which is gone after the calling statement, so capturing it by
        // reference would leave a dangling handler.
        ui::MakeButton(card,
                       {.name = choice.name,
                        .caption = choice.caption,
                        .size = {width - 16, 76},
                        .position = {x, y},
                        .fill = choice.fill,
                        .ink = look::InkOn(choice.fill),
                        .onClick = [editor, answer = choice.answer] { ((*editor).*answer)(); }});
        x += width;
    }
}

// A panel over the whole editor: a dimmed screen that catches every press and a card with its
// text. Hidden until shown.
EditorPanel MakePanel(SceneObject& canvas, const char* name, engine::Vec2 card, float textY,
                      float textHeight) {
    // The root of the panel, as large as the whole 720 x 1280 reference. The card, the text and
    // whatever callers add later are its children, so switching this one object shows or hides
    // them all.
    const ui::ImageParts dim = ui::MakeImage(canvas, {.name = name,
                                                      .size = {720, 1280},
                                                      .color = look::kDim,
                                                      .shape = engine::SpriteShape::Square});
    ui::MakeImage(*dim.object, {.name = "Card", .size = card, .color = look::kPanel});
    // Made after the card so that it lies on top of it. The width leaves 30 free on each side: a
    // card of 640 gives a text of 580.
    const ui::TextParts text = ui::MakeText(*dim.object, {.name = "Text",
                                                          .size = {card.x - 60, textHeight},
                                                          .position = {0, textY},
                                                          .fontSize = 28,
                                                          .color = look::kPanelInk});
    // Callers still add buttons and headings after this; as children of an inactive object they
    // stay hidden until the panel is switched on.
    dim.object->SetActive(false);
    return {dim.object, text.text};
}

// A panel with one text and a row of answers. The question's wording is not set here; the text is
// returned with the panel for the editor to use.
EditorPanel MakeQuestion(SceneObject& canvas, const Ref<LevelEditor>& editor, const char* name,
                         std::initializer_list<Choice> choices) {
    // On a card 330 high the text covers y -25 to 145 and the answers, centred at -90 and 76 high,
    // cover -128 to -52, so a taller text would soon run into the buttons.
    EditorPanel question = MakePanel(canvas, name, {640, 330}, 60, 170);
    AddChoices(*question.panel, editor, -90, choices);
    return question;
}

// The pack: its levels as buttons, then what can be done with the level open.
EditorPanel MakePackPanel(SceneObject& canvas, const Ref<LevelEditor>& editor) {
    // The card reaches from y -500 to 500. The text at its top ends at 385, and the first row of
    // level buttons begins just below, at 379.
    EditorPanel pack = MakePanel(canvas, "PackPanel", {680, 1000}, 430, 90);
    Ref<SceneObject> levels =
        ui::MakeRect(*pack.panel, {.name = "Levels", .size = {640, 560}, .position = {0, 110}});
    // There is one button for each place on a page, not for each level. They are stored in slot
    // order, so an index into levelButtons is the slot, and a press passes on that slot, counted
    // from 0, rather than a level number.
    for (int slot = 0; slot < LevelEditor::kLevelsPerPage; ++slot) {
        // Six columns, filled row by row. Slot 8 is column 2, row 1, at x -53 and y 138 inside the
        // Levels area. Row 5 still fits, at y -230; a page of more than 36 slots would run down
        // into the page button.
        const int column = slot % 6, row = slot / 6;
        editor->levelButtons.push_back(
            ui::MakeButton(*levels, {.name = "Level" + std::to_string(slot + 1),
                                     .caption = std::to_string(slot + 1),
                                     .size = {94, 78},
                                     .position = {-265 + column * 106.0f, 230 - row * 92.0f},
                                     .onClick = [editor, slot] { editor->OpenLevelAt(slot); }})
                .button);
    }
    // Covers y -228 to -172 on the panel, right under the Levels area, which ends at -170. The
    // caption is only a starting text.
    editor->pageButton = ui::MakeButton(*pack.panel, {.name = "PageButton",
                                                      .caption = "Page 1 of 1",
                                                      .size = {260, 56},
                                                      .position = {0, -200},
                                                      .onClick = [editor] { editor->NextPage(); }})
                             .button;
    // One button of the pack panel, with what it runs and where the editor keeps it.
    struct Action {
        const char* name;
        const char* caption;
        // Centre on the panel; the x also decides the button's width in the loop below.
        engine::Vec2 at;
        Color fill;
        void (LevelEditor::*act)();
        // The LevelEditor field that receives the finished button, or null when the editor keeps
        // no reference to it.
        Ref<engine::Button> LevelEditor::*button;
    };
    // Delete runs AskDelete and not the deletion itself; ConfirmDelete is tied to the answer in
    // DeleteQuestion.
    const Action actions[] = {
        {"SaveAsNewButton",
         "Save as new",
         {-160, -280},
         look::kGold,
         &LevelEditor::SaveAsNew,
         nullptr},
        {"NameButton",
         "Name\u2026",
         {160, -280},
         look::kButton,
         &LevelEditor::StartNaming,
         nullptr},
        {"MoveUpButton",
         "Move up",
         {-213, -366},
         look::kButton,
         &LevelEditor::MoveUp,
         &LevelEditor::moveUpButton},
        {"MoveDownButton",
         "Move down",
         {0, -366},
         look::kButton,
         &LevelEditor::MoveDown,
         &LevelEditor::moveDownButton},
        {"DeleteButton",
         "Delete",
         {213, -366},
         look::kDeadly,
         &LevelEditor::AskDelete,
         &LevelEditor::deleteButton},
        {"CloseButton", "Close", {0, -452}, look::kButton, &LevelEditor::ClosePack, nullptr},
    };
    for (const Action& action : actions) {
        // Buttons in the row of two sit at x 160 and -160 and are 300 wide, 20 apart; the others
        // are 196 wide so that three fit at -213, 0 and 213. A wide button moved to another x in
        // the table turns narrow unless this test is changed too.
        const bool wide = action.at.x == 160 || action.at.x == -160;
        const ui::ButtonParts made = ui::MakeButton(
            *pack.panel, {.name = action.name,
                          .caption = action.caption,
                          .size = {wide ? 300.0f : 196.0f, 70},
                          .position = action.at,
                          .fill = action.fill,
                          .ink = look::InkOn(action.fill),
                          .onClick = [editor, act = action.act] { ((*editor).*act)(); }});
        // Stores the button in the field the table names. The null test is needed because writing
        // through a null member pointer is undefined.
        if (action.button) (*editor).*action.button = made.button;
    }
    return pack;
}

}  // namespace

// Puts a LevelEditor on the canvas, gives it the run's data, then makes the widgets from top to
// bottom. Widgets the editor needs later are stored in its fields, and presses call back into its
// methods through a copied reference, which outlives this function. `data.editor` must be set
// before the call, as the build list does, and `data.tiers` must hold the pack.
void BuildEditorScene(engine::Engine& engine, const DesignerData& data) {
    // Has to come first: it switches to the player's look, and the colours read below depend on
    // that. As `data.editor` is already set, it also leaves out the analytics object.
    BuildGameFlow(engine, data);
    Ref<SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = look::kBackground;

    Ref<SceneObject> canvas = ui::MakeCanvas(engine, {.name = "EditorCanvas"});
    // The component exists from here on, but its fields are filled one by one below, so its widget
    // references are complete only when this function returns.
    auto editor = canvas->AddComponent<LevelEditor>();
    // The session belongs to the run's data and not to the scene. The build list makes a new one
    // only when there is none, so opening the editor again continues with the same session.
    editor->session = data.editor;
    editor->assets = data.assetsFolder;
    // Tier 0 is the pack, not the tier for coded levels. With an empty tier list, at() throws
    // std::out_of_range here.
    editor->tier = data.tiers.at(0);
    editor->progress = data.progress;
    // The editor draws the grid cells itself, so it gets these colours as values. They are settled
    // now, for the look in use while the scene is built.
    editor->palette = {.numbers = look::kInkDim,
                       .deadly = look::kDeadly,
                       .unknown = kUnknownCode,
                       .coinCore = look::kGoldRim,
                       .thisLevel = look::kGold,
                       .thisLevelInk = look::kPanelInk,
                       .otherLevel = look::kButton,
                       .otherLevelInk = look::kInk};

    editor->title = ui::MakeText(*canvas, {.name = "Title",
                                           .size = {390, 60},
                                           .position = {-155, 590},
                                           .fontSize = 32,
                                           .bold = true})
                        .text;
    // The box is one line high and ends at x 40, just before the Share button begins at 52, so a
    // long title must not break into a second line.
    editor->title->wrap = false;
    ui::MakeButton(*canvas, {.name = "ShareButton",
                             .caption = "Share",
                             .size = {150, 64},
                             .position = {127, 590},
                             .onClick = [editor] { editor->Share(); }});
    ui::MakeButton(*canvas, {.name = "PackButton",
                             .caption = "Pack",
                             .size = {140, 64},
                             .position = {278, 590},
                             .onClick = [editor] { editor->OpenPack(); }});

    // The palette: what a press or a drag on a cell paints. Keys 1 to 7; the wheel steps.
    for (int i = 0; i < kEditorToolCount; ++i) {
        // The index serves three times: as row of kPalette, as EditorTool value and as place in
        // toolFrames. A new tool therefore needs its row at the matching position in kPalette.
        const Kind& kind = kPalette[i];
        // Seven places 96 apart, centred on the canvas: tool 0 at x -288, tool 3 at 0 and tool 6
        // at 288.
        const engine::Vec2 at{-288 + i * 96.0f, 516};
        // Made before the button so that it lies behind it. It is 10 larger in both directions, so
        // only a rim of 5 shows around the button.
        editor->toolFrames[i] = ui::MakeImage(*canvas, {.name = std::string(kind.name) + "Lit",
                                                        .size = {94, 74},
                                                        .position = at,
                                                        .color = look::kChosen})
                                    .object;
        const auto tool = static_cast<EditorTool>(i);
        // Has no caption of its own, because it carries two texts of different sizes: the key
        // above and the kind below, both in the ink that goes with the fill.
        const ui::ButtonParts button =
            ui::MakeButton(*canvas, {.name = kind.name,
                                     .size = {84, 64},
                                     .position = at,
                                     .fill = kind.fill,
                                     .onClick = [editor, tool] { editor->ChooseTool(tool); }});
        ui::MakeText(*button.object, {.name = "Kind",
                                      .text = kind.caption,
                                      .size = {84, 30},
                                      .position = {0, -12},
                                      .fontSize = 18,
                                      .color = kind.ink,
                                      .bold = true});
        ui::MakeText(*button.object, {.name = "Key",
                                      .text = std::to_string(i + 1),
                                      .size = {84, 24},
                                      .position = {0, 14},
                                      .fontSize = 16,
                                      .color = kind.ink});
    }

    // The grid: drawn and edited one cell at a time, its cells numbered as the files count them.
    Ref<SceneObject> area =
        ui::MakeRect(*canvas, {.name = "Grid", .size = {660, 640}, .position = {0, 152}});
    // The area covers y -168 to 472, between the palette frames, which end at 479, and the pointer
    // text, which starts at -170. Enlarging it in either direction means moving one of them.
    editor->grid = area->AddComponent<engine::ImmediateGui>();
    editor->pointerCell = ui::MakeText(*canvas, {.name = "PointerCell",
                                                 .size = {680, 26},
                                                 .position = {0, -183},
                                                 .fontSize = 17,
                                                 .color = look::kInkDim})
                              .text;

    // The read-outs.
    editor->verdict = ui::MakeText(*canvas, {.name = "Verdict",
                                             .size = {680, 38},
                                             .position = {0, -216},
                                             .fontSize = 28,
                                             .bold = true})
                          .text;
    // Ends at x 160 to leave the right end of the same line to the road button, which begins at
    // 182.
    editor->steps =
        ui::MakeText(*canvas,
                     {.name = "Steps", .size = {500, 36}, .position = {-90, -254}, .fontSize = 24})
            .text;
    // Keeps its parts, since the editor is given both the button and its caption text. "Show road"
    // is the wording before the first press.
    const ui::ButtonParts road =
        ui::MakeButton(*canvas, {.name = "RoadButton",
                                 .caption = "Show road",
                                 .size = {160, 44},
                                 .position = {262, -254},
                                 .fill = look::kAccent,
                                 .ink = look::InkOn(look::kAccent),
                                 .onClick = [editor] { editor->ToggleRoad(); }});
    editor->roadButton = road.button;
    editor->roadCaption = road.caption;
    editor->stepsNote = ui::MakeText(*canvas, {.name = "StepsNote",
                                               .size = {680, 26},
                                               .position = {0, -284},
                                               .fontSize = 17,
                                               .color = look::kInkDim})
                            .text;
    // The colour is written out instead of taken from the look, so it stays the same in high
    // contrast. The box is 70 high for advice that wraps, and ends at y -363, just above the
    // message at -367.
    editor->advice = ui::MakeText(*canvas, {.name = "Advice",
                                            .size = {680, 70},
                                            .position = {0, -328},
                                            .fontSize = 19,
                                            .color = {1, 0.78f, 0.7f, 1}})
                         .text;
    editor->message = ui::MakeText(*canvas, {.name = "Message",
                                             .size = {680, 50},
                                             .position = {0, -392},
                                             .fontSize = 18,
                                             .color = look::kInkDim})
                          .text;

    // Size: columns and rows are added or taken just inside the right and bottom border.
    ui::MakeText(*canvas, {.name = "SizeCaption",
                           .text = "Size",
                           .size = {100, 60},
                           .position = {-300, -462},
                           .fontSize = 24,
                           .color = look::kInkDim,
                           .bold = true});
    // One size button: the change in columns and rows that a press passes to Grow.
    struct Step {
        const char* name;
        const char* caption;
        int columns, rows;
        float x;
    };
    // Narrower passes (-1, 0) and Taller passes (0, 1). The x values form two pairs: 10 between
    // the buttons of a pair and 20 between the width pair and the height pair.
    const Step sizeSteps[] = {{"NarrowerButton", "\u2212 Wide", -1, 0, -165},
                              {"WiderButton", "+ Wide", 1, 0, -25},
                              {"ShorterButton", "\u2212 High", 0, -1, 125},
                              {"TallerButton", "+ High", 0, 1, 265}};
    // The handler takes a copy of `step`, because the table is a local array that ends with this
    // function while the button lives on.
    for (const Step& step : sizeSteps)
        ui::MakeButton(*canvas,
                       {.name = step.name,
                        .caption = step.caption,
                        .size = {130, 60},
                        .position = {step.x, -462},
                        .onClick = [editor, step] { editor->Grow(step.columns, step.rows); }});

    // Undo, redo, try, save.
    struct Action {
        const char* name;
        const char* caption;
        float x;
        Color fill;
        void (LevelEditor::*act)();
        // Unlike in the pack panel's table, this may not be null: the loop below writes through it
        // without a test.
        Ref<engine::Button> LevelEditor::*button;
    };
    // Four buttons of 160, placed 172 apart around the centre. Object names repeat between panels,
    // for instance SaveButton here and in UnsavedQuestion, so a search by name has to start from
    // the right parent.
    const Action actions[] = {
        {"UndoButton", "Undo", -258, look::kButton, &LevelEditor::Undo, &LevelEditor::undoButton},
        {"RedoButton", "Redo", -86, look::kButton, &LevelEditor::Redo, &LevelEditor::redoButton},
        {"PlayButton", "Play", 86, look::kAccent, &LevelEditor::Try, &LevelEditor::tryButton},
        {"SaveButton", "Save", 258, look::kGold, &LevelEditor::Save, &LevelEditor::saveButton},
    };
    for (const Action& action : actions) {
        // A plain reference, so that the member pointer can be applied to the editor itself rather
        // than to the Ref.
        LevelEditor& owner = *editor;
        owner.*action.button =
            ui::MakeButton(*canvas, {.name = action.name,
                                     .caption = action.caption,
                                     .size = {160, 76},
                                     .position = {action.x, -562},
                                     .fill = action.fill,
                                     .ink = look::InkOn(action.fill),
                                     .onClick = [editor, act = action.act] { ((*editor).*act)(); }})
                .button;
    }

    // The panels, over everything else.
    editor->packPanel = MakePackPanel(*canvas, editor);
    // The text covers y 0 to 80, which leaves room for the hint above it, from 90 to 130, and for
    // the two buttons below, whose top is at -52.
    editor->namePanel = MakePanel(*canvas, "NamePanel", {640, 330}, 40, 80);
    // MakePanel gives each panel's text size 28; this one is raised afterwards.
    editor->namePanel.text->fontSize = 34;
    ui::MakeText(*editor->namePanel.panel, {.name = "Hint",
                                            .text = "Type the level's name; Return keeps it.",
                                            .size = {580, 40},
                                            .position = {0, 110},
                                            .fontSize = 22,
                                            .color = look::kPanelInk});
    AddChoices(*editor->namePanel.panel, editor, -90,
               {{"KeepButton", "Keep name", look::kGold, &LevelEditor::ConfirmName},
                {"CancelButton", "Cancel", look::kButton, &LevelEditor::CancelName}});
    // A tall card with a text 440 high, which ends at y -190. The Close button starts at -212, so
    // a longer text box needs a lower button or a taller card.
    editor->sharePanel = MakePanel(*canvas, "SharePanel", {640, 640}, 30, 440);
    ui::MakeText(*editor->sharePanel.panel, {.name = "Heading",
                                             .text = "Share this level",
                                             .size = {580, 50},
                                             .position = {0, 262},
                                             .fontSize = 34,
                                             .color = look::kPanelInk,
                                             .bold = true});
    // A single choice takes the full width: one button, 544 wide, in the centre.
    AddChoices(*editor->sharePanel.panel, editor, -250,
               {{"CloseButton", "Close", look::kButton, &LevelEditor::CloseShare}});
    // The second step of deleting, after AskDelete. Only the answer Delete is tied to
    // ConfirmDelete.
    editor->deleteQuestion =
        MakeQuestion(*canvas, editor, "DeleteQuestion",
                     {{"DeleteButton", "Delete", look::kDeadly, &LevelEditor::ConfirmDelete},
                      {"KeepButton", "Keep it", look::kButton, &LevelEditor::CancelDelete}});
    // Three ways on: save, discard, or return to the level through KeepEditing. Each button is
    // about 170 wide here, so captions must be short.
    editor->unsavedQuestion =
        MakeQuestion(*canvas, editor, "UnsavedQuestion",
                     {{"SaveButton", "Save", look::kGold, &LevelEditor::SaveUnsaved},
                      {"DiscardButton", "Discard", look::kDeadly, &LevelEditor::DiscardUnsaved},
                      {"CancelButton", "Cancel", look::kButton, &LevelEditor::KeepEditing}});
    // Offers just two answers and no Cancel, and the dimmed screen catches presses beside them, so
    // with the pointer the draft is either restored or discarded.
    editor->draftQuestion =
        MakeQuestion(*canvas, editor, "DraftQuestion",
                     {{"RestoreButton", "Restore", look::kAccent, &LevelEditor::RestoreDraft},
                      {"DiscardButton", "Discard", look::kDeadly, &LevelEditor::DiscardDraft}});
}

}  // namespace slipway
