// SceneScriptRun.cpp: running a script's steps frame by frame, with input as a player gives it.
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/replay/SceneScript.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Replays parsed script steps against a live engine and gathers the outcome in a report.
// RunSceneScript hands the steps one by one to a single Runner, which turns each into calls on the
// engine's Input and moves the game on through Frames. A step that cannot run throws StepFailure,
// which ends the loop and is reported with the step's index. The Runner counts frames straight
// into the report that the loop fills in. SceneScriptReportJson then turns a finished report into
// text.
constexpr float kSwipeHalfLength = 160;  // screen points either side of the middle
constexpr int kSwipeMoves = 6;

/// A step that cannot run: the runner stops and reports it.
struct StepFailure {
    std::string why;
};

Vec2 ScreenCentre() { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }

/// The active object at "Root/Child/..." from the current scene's roots, then the persistent ones.
SceneObject& FindActive(const Engine& engine, const std::string& path) {
    // Without a slash, find gives npos and substr(0, npos) is the whole path, so "Canvas" names a
    // root itself. "Canvas/Menu/Play" splits into the root "Canvas" and "Menu/Play", which is
    // looked up below it.
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    SceneObject* found = nullptr;
    bool inactive = false;
    for (const Scene* scene :
         {static_cast<const Scene*>(engine.activeScene()), &engine.persistentScene()}) {
        if (!scene) continue;
        for (auto& candidate : scene->roots()) {
            if (candidate->IsDestroyed() || candidate->name != root) continue;
            SceneObject* object = candidate.get();
            if (slash != std::string::npos)
                object = candidate->Find(std::string_view(path).substr(slash + 1)).Get();
            if (!object) continue;
            // An inactive match does not end the search: another root of the same name, here or in
            // the persistent scene, may still lead to an active object. It is remembered only to
            // give the more exact failure message.
            if (object->activeInHierarchy()) return *object;
            inactive = true;
            found = object;
        }
    }
    if (inactive && found) throw StepFailure{"'" + path + "' is inactive"};
    throw StepFailure{"no object at '" + path + "' in scene '" + engine.activeScene()->name() +
                      "'"};
}

Vec2 CentreOf(const Engine& engine, const std::string& path) {
    SceneObject& object = FindActive(engine, path);
    auto rect = RectTransform::Of(object);
    if (!rect) throw StepFailure{"'" + path + "' has no rectangle to tap"};
    const Vec2 centre = rect->ScreenCentre();
    // Only the centre is tested, and the edges count as inside: a rectangle partly in view is
    // still refused when its middle lies outside.
    if (centre.x < 0 || centre.y < 0 || centre.x > Screen::width() || centre.y > Screen::height())
        throw StepFailure{"'" + path + "' is off the screen"};
    return centre;
}

class Runner {
public:
    Runner(Engine& engine, float fps, SceneScriptReport& report)
        : engine_(engine), fps_(fps), frame_(1.0f / fps), report_(report) {}

    void Run(const ScriptStep& step, const std::function<bool(const std::string&)>& screenshot) {
        Input& input = engine_.input();
        switch (step.kind) {
            // The front end started the game there; a run that is elsewhere would replay
            // the input on the wrong screen.
            case ScriptStep::Kind::Start:
                if (engine_.activeScene()->name() != step.text)
                    throw StepFailure{"the script starts in \"" + step.text +
                                      "\", but the game is in \"" + engine_.activeScene()->name() +
                                      "\""};
                break;
            // The 1e-6 takes off rounding noise before ceil. At 60 fps, 0.05 s is 3 frames even if
            // the product lands a hair above 3, while 0.051 s gives 3.06 and so 4 frames. A wait
            // of 0 runs none.
            case ScriptStep::Kind::Wait:
                // Counted in double: a recorded wait of N frames comes back as N frames.
                Frames(static_cast<long long>(std::ceil(step.seconds * fps_ - 1e-6)));
                break;
            case ScriptStep::Kind::Tap: Tap(CentreOf(engine_, step.text)); break;
            case ScriptStep::Kind::TapAt: Tap(ScriptCanvasToScreen(step.x, step.y)); break;
            // A recorded session's pieces of input: fed as they came, the frames are its waits.
            case ScriptStep::Kind::Press:
                input.TouchBegan(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::Move:
                input.TouchMoved(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::Release:
                input.TouchEnded(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::Point:
                input.PointerMoved(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::KeyDown: input.PressKey(step.key); break;
            case ScriptStep::Kind::KeyUp: input.ReleaseKey(step.key); break;
            case ScriptStep::Kind::RightPress:
                input.SecondaryPressed(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::RightRelease:
                input.SecondaryReleased(ScriptCanvasToScreen(step.x, step.y));
                break;
            case ScriptStep::Kind::Type: input.TypeText(step.text); break;
            case ScriptStep::Kind::Scroll:
                // These are wheel notches, not a place, so they skip the canvas conversion.
                input.Scroll({static_cast<float>(step.x), static_cast<float>(step.y)});
                break;
            case ScriptStep::Kind::Key:
                // Shift goes down before the key and comes up after it, so the frame that sees the
                // key also sees Shift held. The second frame runs with both released.
                if (step.withShift) input.PressKey(Key::Shift);
                input.PressKey(step.key);
                Frames(1);
                input.ReleaseKey(step.key);
                if (step.withShift) input.ReleaseKey(Key::Shift);
                Frames(1);
                break;
            case ScriptStep::Kind::Swipe: Swipe(step.direction); break;
            // As the window's close button: the game may ask first; the frame shows the answer.
            case ScriptStep::Kind::Close:
                input.AskedToQuit();
                if (!engine_.AskToQuit()) Frames(1);
                break;
            case ScriptStep::Kind::Screenshot:
                // An empty callback counts as a failed write, so a script with screenshots needs
                // one.
                if (!screenshot || !screenshot(step.text))
                    throw StepFailure{"could not write '" + step.text + "'"};
                break;
        }
    }

private:
    // The end of the run is checked before each frame, so a long wait stops early without failing.
    // The loop in RunSceneScript notices it before the next step.
    void Frames(long long count) {
        for (long long i = 0; i < count && !engine_.runEnded(); ++i) {
            engine_.Frame(frame_);
            ++report_.frames;
        }
    }
    /// Press, release, and one frame for what the click started (a scene load happens then).
    void Tap(Vec2 at) {
        engine_.input().TouchBegan(at);
        Frames(1);
        engine_.input().TouchEnded(at);
        Frames(2);
    }
    void Swipe(SwipeDirection d) {
        // Screen y grows upwards, so Down is negative y.
        static constexpr Vec2 kWays[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};  // SwipeDirection order
        const Vec2 way = kWays[static_cast<int>(d)];
        // Starting half a length back makes the swipe pass through the middle: on a 720 by 1280
        // screen, Up goes from (360, 480) to (360, 800).
        const Vec2 from = ScreenCentre() - way * kSwipeHalfLength;
        engine_.input().TouchBegan(from);
        Frames(1);
        for (int i = 1; i <= kSwipeMoves; ++i) {
            // The product is already float when divided, so no fraction is lost: i = 1 gives about
            // 53.3 points and i = 6 the full 320, where the touch is then released.
            engine_.input().TouchMoved(from + way * (2 * kSwipeHalfLength * i / kSwipeMoves));
            Frames(1);
        }
        engine_.input().TouchEnded(from + way * (2 * kSwipeHalfLength));
        Frames(2);
    }

    Engine& engine_;
    // Double for counting the frames of a wait; frame_ is the float step handed to the engine.
    double fps_;
    float frame_;
    SceneScriptReport& report_;
};
}  // namespace

SceneScriptReport RunSceneScript(Engine& engine, const std::vector<ScriptStep>& steps, float fps,
                                 const std::function<bool(const std::string&)>& screenshot) {
    SceneScriptReport report;
    // Set up before the first step, so that lines logged while the steps run are there to be
    // sorted below.
    LogCapture log;
    Runner runner(engine, fps, report);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Checked only when a step is still left: a run that ends during the last step leaves
        // failedStep empty and just sets `ended`.
        if (engine.runEnded()) {
            report.failedStep = static_cast<int>(i);
            report.failure = "the game had ended its run";
            break;
        }
        try {
            runner.Run(steps[i], screenshot);
        } catch (const StepFailure& failure) {
            report.failedStep = static_cast<int>(i);
            report.failure = failure.why;
            break;
        }
    }
    // Reached after a failed step too, so a stopped run still reports its log lines and final
    // scene.
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Error)
            report.errors.push_back(line.text);
        else if (line.level == LogLevel::Warning)
            report.warnings.push_back(line.text);
    report.scene = engine.activeScene()->name();
    report.ended = engine.runEnded();
    return report;
}

std::string SceneScriptReportJson(const SceneScriptReport& r) {
    Json j;
    j["scene"] = r.scene;
    j["frames"] = r.frames;
    j["errors"] = r.errors;
    j["failedStep"] = OrNull(r.failedStep);
    if (r.failedStep) j["failure"] = r.failure;
    // Added after the fixed members and before the warnings and `ended`, so on a shared name the
    // later assignment is the one that stands.
    for (const auto& [name, value] : r.extra.items()) j[name] = value;
    if (!r.warnings.empty()) j["warnings"] = r.warnings;
    if (r.ended) j["ended"] = true;
    return JsonText(j);
}

}  // namespace engine
