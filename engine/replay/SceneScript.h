// SceneScript.h: scripted runs through every scene: waits, taps, keys, swipes and screenshots.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace engine {

/// The four ways a swipe step can go across the screen.
enum class SwipeDirection { Down, Up, Right, Left };

/// The reference canvas that script points are given on (top left 0, 0).
inline constexpr float kScriptCanvasWidth = 720, kScriptCanvasHeight = 1280;

/// One step of a script. In the file each step is an object with one member:
/// {"wait": S}, {"tap": "PATH"}, {"tapAt": [X, Y]}, {"key": "left"}, {"swipe": "up"} or
/// {"screenshot": "FILE.png"}; and the single pieces of input a recorded session is made of,
/// fed with no frame run after them: {"press": [X, Y]}, {"move": [X, Y]}, {"release": [X, Y]}
/// (a touch), {"point": [X, Y]} (the pointer moved with no touch), {"keyDown": "left"},
/// {"keyUp": "left"}, {"scroll": [X, Y]} (wheel notches), {"rightPress": [X, Y]} and
/// {"rightRelease": [X, Y]} (the right mouse button), {"type": "text"} (typed text) and
/// {"close": "window"} (the window's close button: the game may ask before its run ends). Key
/// names: left, right, up, down, space, return, escape, tab, backspace, ctrl, shift, 1 to 7, h,
/// s, y, z; a "key" step also takes backtab, Tab pressed while Shift is held.
/// A recorded session begins with
/// where the game started, {"start": {"scene": "Game", ...}}: only as the first step, for the
/// front end to start the replay there (a run checks that the scene is the one named). What the
/// start holds besides its scene is the game's to say (ScriptStartMembers).
struct ScriptStep {
    enum class Kind {
        Start,
        Wait,
        Tap,
        TapAt,
        Key,
        Swipe,
        Screenshot,
        Press,
        Move,
        Release,
        Point,
        KeyDown,
        KeyUp,
        Scroll,
        RightPress,
        RightRelease,
        Type,
        Close
    };
    Kind kind = Kind::Wait;
    double seconds = 0;  ///< wait
    std::string text;    ///< tap: object path; screenshot: file; start: the scene; type: text
    /// tapAt, press, move, release, point: canvas pixels (top left 0, 0), kept in double so
    /// that a recorded point comes back to the very screen point; scroll: notches
    double x = 0, y = 0;
    Key key = Key::Space;
    bool withShift = false;                           ///< key: Shift is held around it (backtab)
    SwipeDirection direction = SwipeDirection::Down;  ///< swipe
    /// start: its members besides "scene", in the order written, as the game checked them
    Json place = Json::object();
};

/// The members a game's start step takes besides "scene" (`names`), and `check`, which is
/// given the whole start object once its names and scene are right and throws ParseError
/// beginning with `what` at a member it cannot take.
struct ScriptStartMembers {
    std::vector<std::string> names;
    std::function<void(const Json& start, const std::string& what)> check;
};

/// The step as one line of a script file, read back by ParseSceneScript to the same step: a
/// point or a wait is written with every digit it needs.
std::string ScriptStepJson(const ScriptStep& step);

/// A point of the logical screen (bottom left 0, 0) on the script canvas, and back.
void ScreenToScriptCanvas(Vec2 screen, double& x, double& y);
Vec2 ScriptCanvasToScreen(double x, double y);

/// Reads a script: a JSON list of steps, a start step taking `start`'s members besides its
/// scene (none when it is left out). A fault is a ParseError naming `fileName`, the step (from
/// 0) and what is wrong with it.
std::vector<ScriptStep> ParseSceneScript(const std::string& text, const std::string& fileName,
                                         const ScriptStartMembers& start = {});

struct SceneScriptReport {
    std::string scene;                  ///< the current scene's name at the end
    long long frames = 0;               ///< frames run
    std::vector<std::string> errors;    ///< every error line the engine logged
    std::vector<std::string> warnings;  ///< every warning line (a save the editor refused)
    std::optional<int> failedStep;      ///< the step that could not run (from 0)
    std::string failure;                ///< why it could not
    /// What the front end adds when the run ends (the game: the board's report): its members
    /// are added to the report.
    Json extra = Json::object();
    /// The game ended its run (the window closed, the editor left); later steps did not run.
    bool ended = false;
};

/// Runs the steps in order at `fps` frames a second of game time, feeding input as a player
/// would; stops at a step that cannot run, and where the game ends its run (a step left then
/// fails). `screenshot(path)` writes the current frame and
/// says whether it could.
SceneScriptReport RunSceneScript(Engine& engine, const std::vector<ScriptStep>& steps, float fps,
                                 const std::function<bool(const std::string&)>& screenshot);

/// The report as one JSON object: scene, frames, errors, failedStep, the members of `extra`, the
/// warnings when there were any, and "ended": true when the game ended its run.
std::string SceneScriptReportJson(const SceneScriptReport& report);

}  // namespace engine
