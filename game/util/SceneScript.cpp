// SceneScript.cpp: reading a script file, strictly: a step it cannot read is an error.
#include "game/util/SceneScript.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/json/JsonRead.h"
#include "engine/render/Screen.h"

namespace slipway {

using engine::Json;

namespace {
// Longer waits are a typing slip, not a test.
constexpr double kLongestWait = 3600;
// A recorded drag may leave the canvas (the window is larger, or the mouse left it), but not by
// more than a screen would: farther is a damaged file.
constexpr double kFarthestOffCanvas = 10000;
// More wheel notches in one go than a hand could turn.
constexpr double kMostNotches = 1000;
// Above any level pack or board; the game itself says how many levels it has, and the editor
// what size it takes.
constexpr int kHighestLevel = 1000000;
// Bounds width and height separately, so [10000, 10000] still reads.
constexpr int kLargestNewLevel = 10000;

// Read both ways: ReadStep finds the kind by its word, ScriptStepJson the word by its kind. Each
// of these steps takes a pair [X, Y]; a new row falls under the wide off-canvas limits unless
// ReadStep gives it its own.
const std::pair<const char*, ScriptStep::Kind> kPointSteps[] = {
    {"tapAt", ScriptStep::Kind::TapAt},
    {"press", ScriptStep::Kind::Press},
    {"move", ScriptStep::Kind::Move},
    {"release", ScriptStep::Kind::Release},
    {"point", ScriptStep::Kind::Point},
    {"scroll", ScriptStep::Kind::Scroll},
    {"rightPress", ScriptStep::Kind::RightPress},
    {"rightRelease", ScriptStep::Kind::RightRelease}};
// Also read both ways. The three share the key names in kKeys, but "backtab" is taken for "key"
// alone.
const std::pair<const char*, ScriptStep::Kind> kKeySteps[] = {
    {"key", ScriptStep::Kind::Key},
    {"keyDown", ScriptStep::Kind::KeyDown},
    {"keyUp", ScriptStep::Kind::KeyUp}};

// Two keys a line: the table reads as one.
// clang-format off
const std::pair<const char*, engine::Key> kKeys[] = {
    {"left", engine::Key::Left},     {"right", engine::Key::Right},
    {"up", engine::Key::Up},         {"down", engine::Key::Down},
    {"space", engine::Key::Space},   {"return", engine::Key::Return},
    {"escape", engine::Key::Escape}, {"tab", engine::Key::Tab},
    {"backspace", engine::Key::Backspace},
    {"ctrl", engine::Key::Control},  {"shift", engine::Key::Shift},
    {"1", engine::Key::Digit1},      {"2", engine::Key::Digit2},
    {"3", engine::Key::Digit3},      {"4", engine::Key::Digit4},
    {"5", engine::Key::Digit5},      {"6", engine::Key::Digit6},
    {"7", engine::Key::Digit7},      {"h", engine::Key::H},
    {"s", engine::Key::S},           {"y", engine::Key::Y},
    {"z", engine::Key::Z}};
// clang-format on
constexpr const char* kBackTab = "backtab";  // a "key" step: Tab pressed with Shift held
const std::pair<const char*, Direction> kDirectionNames[] = {{"left", Direction::Left},
                                                             {"right", Direction::Right},
                                                             {"up", Direction::Up},
                                                             {"down", Direction::Down}};

// Scans in table order and compares text, since `name` is a std::string; case counts, so "Left" is
// not "left". No match gives an empty optional, which ReadStep uses to try the next group of
// steps.
template <class T, size_t N>
std::optional<T> Lookup(const std::pair<const char*, T> (&table)[N], const std::string& name) {
    for (const auto& [word, value] : table)
        if (name == word) return value;
    return std::nullopt;
}

// The way back from Lookup. A null result tells ScriptStepJson that the kind belongs to another
// group; if two rows held the same value, the first word would win.
template <class T, size_t N>
const char* NameOf(const std::pair<const char*, T> (&table)[N], T value) {
    for (const auto& [word, entry] : table)
        if (entry == value) return word;
    return nullptr;
}

// Joins the table's words for an error message, so the message follows the table: kDirectionNames
// gives "left, right, up, down".
template <class T, size_t N>
std::string Choices(const std::pair<const char*, T> (&table)[N]) {
    std::string all;
    for (const auto& entry : table) all += (all.empty() ? "" : ", ") + std::string(entry.first);
    return all;
}

double Number(const Json& v, const std::string& where) {
    const std::optional<double> n = engine::NumberAs(v);
    if (!n) throw engine::ParseError(where + " must be a number");
    // The range checks in ReadStep ask whether a value is too small or too large. Not-a-number
    // answers no to both and would slip through, so it has to stop here.
    if (!std::isfinite(*n)) throw engine::ParseError(where + " must be a finite number");
    return *n;
}

// Hands on the string that TextOf points at, without a copy; callers that keep it assign it to the
// step's own text.
const std::string& Text(const Json& v, const std::string& where) {
    const std::string* text = engine::TextOf(v);
    if (!text || text->empty()) throw engine::ParseError(where + " must be a non-empty string");
    return *text;
}

// The lower bound is fixed at 1, so 0 and negative numbers are refused along with fractions or
// text that give no int. The empty case is tested first because `*n` needs a value.
int WholeNumber(const Json& v, int highest, const std::string& what) {
    const std::optional<int> n = engine::IntegerAs<int>(v);
    if (!n || *n < 1 || *n > highest)
        throw engine::ParseError(what + " must be a whole number from 1 to " +
                                 std::to_string(highest));
    return *n;
}

/// {"scene": NAME, "level": N} or {"scene": NAME, "new": [W, H]}: the scene is required, the
/// level 1 when it is missing.
void ReadStart(const Json& v, const std::string& what, ScriptStep& step) {
    if (!v.is_object())
        throw engine::ParseError(what + " must be an object {\"scene\", \"level\" or \"new\"}");
    // An unknown member is refused, not skipped: a misspelt "levle" would otherwise start the
    // default level without a word.
    for (const auto& member : v.items())
        if (member.key() != "scene" && member.key() != "level" && member.key() != "new")
            throw engine::ParseError(what + ": unknown member \"" + member.key() +
                                     "\" (scene, level or new)");
    if (engine::FindMember(v, "level") && engine::FindMember(v, "new"))
        throw engine::ParseError(what + " takes a level or a new level's size, not both");
    const Json* scene = engine::FindMember(v, "scene");
    if (!scene) throw engine::ParseError(what + " needs a \"scene\"");
    step.text = Text(*scene, what + " scene");
    // Without this member step.level keeps the value it was constructed with.
    if (const Json* level = engine::FindMember(v, "level"))
        step.level = WholeNumber(*level, kHighestLevel, what + " level");
    if (const Json* size = engine::FindMember(v, "new")) {
        // Shape first, then the elements: the indexing below relies on there being exactly two.
        if (!size->is_array() || size->size() != 2)
            throw engine::ParseError(what + " new must be [WIDTH, HEIGHT]");
        step.newLevel =
            std::make_pair(WholeNumber((*size)[0], kLargestNewLevel, what + " new width"),
                           WholeNumber((*size)[1], kLargestNewLevel, what + " new height"));
    }
}

// Turns one member of a script entry into a step: the key picks the kind, and only the fields that
// kind uses are filled, the others keeping their defaults. Anything unreadable throws, with `what`
// naming the file, the step's index and the key, as in: script 'a.json', step 2: "wait".
ScriptStep ReadStep(const std::string& key, const Json& v, const std::string& where) {
    ScriptStep step;
    const std::string what = where + ": \"" + key + "\"";
    if (key == "start") {
        step.kind = ScriptStep::Kind::Start;
        ReadStart(v, what, step);
    } else if (key == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = Number(v, what);
        // Both ends are allowed: 0 and 3600 pass, 3600.5 does not. The cast to int keeps the
        // message at "3600" without decimals.
        if (step.seconds < 0 || step.seconds > kLongestWait)
            throw engine::ParseError(what + " must be between 0 and " +
                                     std::to_string(int(kLongestWait)) + " seconds");
    } else if (key == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        step.text = Text(v, what);
    } else if (const auto point = Lookup(kPointSteps, key)) {
        step.kind = *point;
        if (!v.is_array() || v.size() != 2) throw engine::ParseError(what + " must be [X, Y]");
        step.x = Number(v[0], what + " X");
        step.y = Number(v[1], what + " Y");
        // The messages below spell out 720 x 1280 by hand, so a change of these constants must be
        // carried over to them.
        const double w = kScriptCanvasWidth, h = kScriptCanvasHeight;
        // A tap by place must hit the canvas, edges included. Presses, moves and the like may lie
        // outside by up to kFarthestOffCanvas: on a width of 720, X may run from -10000 to 10720.
        if (step.kind == ScriptStep::Kind::TapAt) {
            if (step.x < 0 || step.x > w || step.y < 0 || step.y > h)
                throw engine::ParseError(what + " must lie on the 720 x 1280 canvas");
        } else if (step.kind == ScriptStep::Kind::Scroll) {
            // For a scroll x and y are wheel notches, not a place, so the canvas does not matter;
            // the sign gives the way, and 1000 and -1000 still pass.
            if (std::abs(step.x) > kMostNotches || std::abs(step.y) > kMostNotches)
                throw engine::ParseError(what + " must be at most 1000 notches either way");
        } else if (step.x < -kFarthestOffCanvas || step.x > w + kFarthestOffCanvas ||
                   step.y < -kFarthestOffCanvas || step.y > h + kFarthestOffCanvas) {
            throw engine::ParseError(what + " lies too far off the 720 x 1280 canvas");
        }
    } else if (const auto keyStep = Lookup(kKeySteps, key)) {
        step.kind = *keyStep;
        const std::string name = Text(v, what);
        // Shift+Tab in one step; a recorded session holds Shift down and up on its own.
        if (name == kBackTab && step.kind == ScriptStep::Kind::Key) {
            // Stored as Tab plus a flag, which ScriptStepJson turns back into the one word. The
            // early return is needed because kKeys has no "backtab" and the lookup below would
            // refuse it.
            step.key = engine::Key::Tab;
            step.withShift = true;
            return step;
        }
        const auto found = Lookup(kKeys, name);
        // The message offers "backtab" just for a "key" step, as keyDown and keyUp do not take it.
        if (!found)
            throw engine::ParseError(
                what + " must be one of " + Choices(kKeys) +
                (step.kind == ScriptStep::Kind::Key ? std::string(" or ") + kBackTab : ""));
        step.key = *found;
    } else if (key == "swipe") {
        step.kind = ScriptStep::Kind::Swipe;
        const auto found = Lookup(kDirectionNames, Text(v, what));
        if (!found) throw engine::ParseError(what + " must be one of " + Choices(kDirectionNames));
        step.direction = *found;
    } else if (key == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        step.text = Text(v, what);
    } else if (key == "type") {
        step.kind = ScriptStep::Kind::Type;
        step.text = Text(v, what);
    } else if (key == "close") {
        step.kind = ScriptStep::Kind::Close;
        // "window" is the one accepted value, so nothing is stored; ScriptStepJson writes the word
        // itself.
        if (Text(v, what) != "window") throw engine::ParseError(what + " must be \"window\"");
    } else {
        // This list is written by hand, unlike those from Choices: a new step word has to be added
        // here as well.
        throw engine::ParseError(where + ": unknown step \"" + key +
                                 "\" (start, wait, tap, tapAt, key, swipe, screenshot, press, "
                                 "move, release, point, keyDown, keyUp, scroll, rightPress, "
                                 "rightRelease, type or close)");
    }
    return step;
}
/// The shortest text that reads back as the same double (the JSON library's own writer, which
/// every standard library we build with has, unlike a floating-point std::to_chars).
std::string Digits(double n) {
    // Whole numbers without a fraction, as people write them in a script.
    if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15)
        return std::to_string(static_cast<long long>(n));
    // Fractions such as 0.25 end here, and so do whole numbers from 1e15 up: the bound above keeps
    // the cast within the range of long long.
    return Json(n).dump();
}

// Adds the quotes and escapes what JSON requires, so a name holding a quote or a backslash still
// reads back as the same text.
std::string Quoted(const std::string& text) { return Json(text).dump(); }
}  // namespace

// The counterpart of ReadStep: writes one step as a one-member object, without the list around it.
// No ranges are checked here, so a step built in code with, say, a wait of 5000 seconds is written
// but refused on reading.
std::string ScriptStepJson(const ScriptStep& step) {
    // `value` goes in as it is and must already be JSON, hence Quoted or Digits at the callers:
    // tap with a quoted Play gives {"tap": "Play"}.
    auto one = [](const char* name, const std::string& value) {
        return std::string("{\"") + name + "\": " + value + "}";
    };
    if (const char* name = NameOf(kPointSteps, step.kind))
        return one(name, "[" + Digits(step.x) + ", " + Digits(step.y) + "]");
    if (const char* name = NameOf(kKeySteps, step.kind))
        return one(name, Quoted(step.withShift ? kBackTab : NameOf(kKeys, step.key)));
    // Point and key kinds have returned by now; the default is for a kind that neither the tables
    // nor a case covers.
    switch (step.kind) {
        case ScriptStep::Kind::Start: {
            // Just one of the two is written, since ReadStart refuses both together; a new level's
            // size wins over the level. The level is written even when it is 1.
            const std::string where = step.newLevel
                                          ? "\"new\": [" + std::to_string(step.newLevel->first) +
                                                ", " + std::to_string(step.newLevel->second) + "]"
                                          : "\"level\": " + std::to_string(step.level);
            return one("start", "{\"scene\": " + Quoted(step.text) + ", " + where + "}");
        }
        case ScriptStep::Kind::Wait: return one("wait", Digits(step.seconds));
        case ScriptStep::Kind::Tap: return one("tap", Quoted(step.text));
        case ScriptStep::Kind::Swipe:
            return one("swipe", Quoted(NameOf(kDirectionNames, step.direction)));
        case ScriptStep::Kind::Screenshot: return one("screenshot", Quoted(step.text));
        case ScriptStep::Kind::Type: return one("type", Quoted(step.text));
        case ScriptStep::Kind::Close: return one("close", Quoted("window"));
        default: throw engine::ArgumentError("a step of no kind");
    }
}

// Each axis is scaled on its own, and y is turned over: the screen counts it from the bottom, the
// canvas from the top. On a 1440 x 2560 screen with the 720 x 1280 canvas, (720, 640) becomes x =
// 360 and y = (2560 - 640) * 1280 / 2560 = 960.
void ScreenToScriptCanvas(engine::Vec2 screen, double& x, double& y) {
    const double w = engine::Screen::width(), h = engine::Screen::height();
    x = double(screen.x) * kScriptCanvasWidth / w;
    y = (h - double(screen.y)) * kScriptCanvasHeight / h;
}

// Undoes ScreenToScriptCanvas for the same screen size: 360, 960 on that 1440 x 2560 screen gives
// back (720, 640). The result is narrowed to float, so other values may come back slightly
// rounded.
engine::Vec2 ScriptCanvasToScreen(double x, double y) {
    const double w = engine::Screen::width(), h = engine::Screen::height();
    return {static_cast<float>(x * w / kScriptCanvasWidth),
            static_cast<float>(h - y * h / kScriptCanvasHeight)};
}

// Reads all or nothing: the first bad step throws and no partial list comes back. An empty list is
// valid and gives no steps.
std::vector<ScriptStep> ParseSceneScript(const std::string& text, const std::string& fileName) {
    const std::string file = "script '" + fileName + "'";
    Json root;
    try {
        root = engine::ParseJson(text);
    } catch (const engine::EngineError& e) {
        // Thrown anew to put the script's name in front of the parser's message.
        throw engine::ParseError(file + ": " + e.what());
    }
    if (!root.is_array()) throw engine::ParseError(file + ": expected a list of steps");
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& entry = root[i];
        // Steps are counted from 0 in messages, so the first entry of the file is step 0.
        const std::string where = file + ", step " + std::to_string(i);
        // Exactly one member means begin() below points at a real entry and there is no question
        // of which step is meant.
        if (!entry.is_object() || entry.size() != 1)
            throw engine::ParseError(where + ": a step is an object with exactly one member");
        const auto step = entry.items().begin();
        steps.push_back(ReadStep(step.key(), step.value(), where));
        // Tested after reading, so a malformed late "start" reports its own error first. A script
        // may also open with another step; "start" is not required.
        if (i > 0 && steps.back().kind == ScriptStep::Kind::Start)
            throw engine::ParseError(where + ": \"start\" can only be the first step");
    }
    return steps;
}

}  // namespace slipway
