// EditorScene.cpp: the scene "Editor": the level grid, its tools, the live read-outs and the
// buttons that try and save the level (720 x 1280 reference, origin at the centre, y up).
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/LevelEditor.h"
#include "scenes/DesignerData.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::TextAlignment;

namespace {

struct Choice {
    const char* name;
    const char* caption;
    engine::Color fill;
    void (LevelEditor::*answer)();
};

// A question over the whole editor: a dimmed screen that catches every press, a card with the
// question and a row of answers. Hidden until asked.
EditorQuestion MakeQuestion(SceneObject& canvas, const Ref<LevelEditor>& editor, const char* name,
                            std::initializer_list<Choice> choices) {
    const ui::ImageParts dim = ui::MakeImage(canvas, {.name = name,
                                                      .size = {720, 1280},
                                                      .color = look::kDim,
                                                      .shape = engine::SpriteShape::Square});
    ui::MakeImage(*dim.object, {.name = "Card", .size = {640, 330}, .color = look::kPanel});
    const ui::TextParts text = ui::MakeText(*dim.object, {.name = "Question",
                                                          .size = {580, 170},
                                                          .position = {0, 60},
                                                          .fontSize = 30,
                                                          .color = look::kPanelInk});
    const float width = 560.0f / choices.size();
    float x = -280 + width / 2;
    for (const Choice& choice : choices) {
        ui::MakeButton(*dim.object,
                       {.name = choice.name,
                        .caption = choice.caption,
                        .size = {width - 16, 84},
                        .position = {x, -90},
                        .fill = choice.fill,
                        .ink = choice.fill == look::kButton ? look::kInk : look::kPanelInk,
                        .onClick = [editor, answer = choice.answer] { ((*editor).*answer)(); }});
        x += width;
    }
    dim.object->SetActive(false);
    return {dim.object, text.text};
}

}  // namespace

void BuildEditorScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    Ref<SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = look::kBackground;

    Ref<SceneObject> canvas = ui::MakeCanvas(engine, {.name = "EditorCanvas"});
    auto editor = canvas->AddComponent<LevelEditor>();
    editor->session = data.editor;
    editor->assets = data.assetsFolder;
    editor->tier = data.tiers.at(0);
    editor->progress = data.progress;

    ui::MakeText(*canvas, {.name = "Caption",
                           .text = "LEVEL EDITOR",
                           .size = {660, 30},
                           .position = {0, 606},
                           .fontSize = 22,
                           .color = look::kInkDim,
                           .bold = true});
    editor->title = ui::MakeText(*canvas, {.name = "Title",
                                           .size = {660, 56},
                                           .position = {0, 566},
                                           .fontSize = 40,
                                           .bold = true})
                        .text;

    // The tools: what a press on a cell does.
    const char* toolNames[] = {"Draw", "Ball", "Deadly"};
    for (int i = 0; i < 3; ++i) {
        const auto tool = static_cast<EditorTool>(i);
        const ui::ButtonParts button =
            ui::MakeButton(*canvas, {.name = std::string("Tool") + toolNames[i],
                                     .caption = toolNames[i],
                                     .size = {200, 64},
                                     .position = {(i - 1) * 220.0f, 488},
                                     .onClick = [editor, tool] { editor->ChooseTool(tool); }});
        editor->toolFaces[i] = button.object->GetComponent<engine::Image>();
    }

    // The grid: drawn and edited one cell at a time.
    Ref<SceneObject> area =
        ui::MakeRect(*canvas, {.name = "Grid", .size = {660, 640}, .position = {0, 124}});
    editor->grid = area->AddComponent<engine::ImmediateGui>();

    // The read-outs.
    editor->verdict = ui::MakeText(*canvas, {.name = "Verdict",
                                             .size = {660, 40},
                                             .position = {0, -222},
                                             .fontSize = 30,
                                             .bold = true})
                          .text;
    editor->steps =
        ui::MakeText(*canvas,
                     {.name = "Steps", .size = {660, 34}, .position = {0, -262}, .fontSize = 26})
            .text;
    const ui::TextParts advice = ui::MakeText(*canvas, {.name = "Advice",
                                                        .size = {660, 84},
                                                        .position = {0, -324},
                                                        .fontSize = 22,
                                                        .color = {1, 0.78f, 0.7f, 1}});
    editor->advice = advice.text;
    const ui::TextParts message = ui::MakeText(*canvas, {.name = "Message",
                                                         .size = {660, 60},
                                                         .position = {0, -398},
                                                         .fontSize = 20,
                                                         .color = look::kInkDim});
    editor->message = message.text;

    // Size: columns and rows are added or taken just inside the right and bottom border.
    ui::MakeText(*canvas, {.name = "SizeCaption",
                           .text = "Size",
                           .size = {100, 60},
                           .position = {-300, -470},
                           .fontSize = 24,
                           .color = look::kInkDim,
                           .bold = true});
    struct Step {
        const char* name;
        const char* caption;
        int columns, rows;
        float x;
    };
    const Step sizeSteps[] = {{"NarrowerButton", "\u2212 Wide", -1, 0, -165},
                              {"WiderButton", "+ Wide", 1, 0, -25},
                              {"ShorterButton", "\u2212 High", 0, -1, 125},
                              {"TallerButton", "+ High", 0, 1, 265}};
    for (const Step& step : sizeSteps)
        ui::MakeButton(*canvas,
                       {.name = step.name,
                        .caption = step.caption,
                        .size = {130, 60},
                        .position = {step.x, -470},
                        .onClick = [editor, step] { editor->Grow(step.columns, step.rows); }});

    // Undo, redo, try, save.
    struct Action {
        const char* name;
        const char* caption;
        float x;
        engine::Color fill, ink;
        void (LevelEditor::*act)();
        Ref<engine::Button> LevelEditor::*button;
    };
    const Action actions[] = {
        {"UndoButton", "Undo", -258, look::kButton, look::kInk, &LevelEditor::Undo,
         &LevelEditor::undoButton},
        {"RedoButton", "Redo", -86, look::kButton, look::kInk, &LevelEditor::Redo,
         &LevelEditor::redoButton},
        {"PlayButton", "Play", 86, look::kAccent, look::kPanelInk, &LevelEditor::Try,
         &LevelEditor::tryButton},
        {"SaveButton", "Save", 258, look::kGold, look::kPanelInk, &LevelEditor::Save,
         &LevelEditor::saveButton},
    };
    for (const Action& action : actions) {
        LevelEditor& owner = *editor;
        owner.*action.button =
            ui::MakeButton(*canvas, {.name = action.name,
                                     .caption = action.caption,
                                     .size = {160, 76},
                                     .position = {action.x, -568},
                                     .fill = action.fill,
                                     .ink = action.ink,
                                     .onClick = [editor, act = action.act] { ((*editor).*act)(); }})
                .button;
    }

    // The questions, over everything else.
    editor->leaveQuestion =
        MakeQuestion(*canvas, editor, "LeaveQuestion",
                     {{"SaveButton", "Save", look::kGold, &LevelEditor::SaveAndLeave},
                      {"DiscardButton", "Discard", look::kDeadly, &LevelEditor::DiscardAndLeave},
                      {"CancelButton", "Cancel", look::kButton, &LevelEditor::CancelLeave}});
    editor->draftQuestion =
        MakeQuestion(*canvas, editor, "DraftQuestion",
                     {{"RestoreButton", "Restore", look::kAccent, &LevelEditor::RestoreDraft},
                      {"DiscardButton", "Discard", look::kDeadly, &LevelEditor::DiscardDraft}});
}

}  // namespace slipway
