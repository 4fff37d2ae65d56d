// SceneScript.cpp: reading a script file, strictly: a step it cannot read is an error.
#include "engine/replay/SceneScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/json/JsonRead.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Longer waits are a typing slip, not a test.
constexpr double kLongestWait = 3600;
// A recorded drag may leave the canvas (the window is larger, or the mouse left it), but not by
// more than a screen would: farther is a damaged file.
constexpr double kFarthestOffCanvas = 10000;
// More wheel notches in one go than a hand could turn.
constexpr double kMostNotches = 1000;

// Words of the steps that take an [X, Y] pair. ReadStep goes from word to kind and ScriptStepJson
// from kind to word, so one row serves reading and writing. A new row gets the off-canvas limits
// in ReadStep unless it is given a branch of its own there.
const std::pair<const char*, ScriptStep::Kind> kPointSteps[] = {
    {"tapAt", ScriptStep::Kind::TapAt},
    {"press", ScriptStep::Kind::Press},
    {"move", ScriptStep::Kind::Move},
    {"release", ScriptStep::Kind::Release},
    {"point", ScriptStep::Kind::Point},
    {"scroll", ScriptStep::Kind::Scroll},
    {"rightPress", ScriptStep::Kind::RightPress},
    {"rightRelease", ScriptStep::Kind::RightRelease}};
// Words of the steps that take a key name, used in both directions like the table above.
const std::pair<const char*, ScriptStep::Kind> kKeySteps[] = {
    {"key", ScriptStep::Kind::Key},
    {"keyDown", ScriptStep::Kind::KeyDown},
    {"keyUp", ScriptStep::Kind::KeyUp}};

// Two keys a line: the table reads as one.
// clang-format off
const std::pair<const char*, Key> kKeys[] = {
    {"left", Key::Left},     {"right", Key::Right},
    {"up", Key::Up},         {"down", Key::Down},
    {"space", Key::Space},   {"return", Key::Return},
    {"escape", Key::Escape}, {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"ctrl", Key::Control},  {"shift", Key::Shift},
    {"1", Key::Digit1},      {"2", Key::Digit2},
    {"3", Key::Digit3},      {"4", Key::Digit4},
    {"5", Key::Digit5},      {"6", Key::Digit6},
    {"7", Key::Digit7},      {"h", Key::H},
    {"s", Key::S},           {"y", Key::Y},
    {"z", Key::Z}};
// clang-format on
constexpr const char* kBackTab = "backtab";  // a "key" step: Tab pressed with Shift held
const std::pair<const char*, SwipeDirection> kDirectionNames[] = {{"left", SwipeDirection::Left},
                                                                  {"right", SwipeDirection::Right},
                                                                  {"up", SwipeDirection::Up},
                                                                  {"down", SwipeDirection::Down}};

// Exact, case-sensitive match, so "Left" is not found. An empty result lets ReadStep try the next
// kind of step or report the allowed words.
template <class T, size_t N>
std::optional<T> Lookup(const std::pair<const char*, T> (&table)[N], const std::string& name) {
    for (const auto& [word, value] : table)
        if (name == word) return value;
    return std::nullopt;
}

// The reverse of Lookup: the first word listed for a value, or null if the table lacks it.
// ScriptStepJson relies on that null to move on to the next table.
template <class T, size_t N>
const char* NameOf(const std::pair<const char*, T> (&table)[N], T value) {
    for (const auto& [word, entry] : table)
        if (entry == value) return word;
    return nullptr;
}

// The table's words in order for an error message, as in "left, right, up, down", so messages
// follow the table when a row is added.
template <class T, size_t N>
std::string Choices(const std::pair<const char*, T> (&table)[N]) {
    std::string all;
    for (const auto& entry : table) all += (all.empty() ? "" : ", ") + std::string(entry.first);
    return all;
}

/// The shortest text that reads back as the same double (the JSON library's own writer, which
/// every standard library we build with has, unlike a floating-point std::to_chars).
std::string Digits(double n) {
    // Whole numbers without a fraction, as people write them in a script.
    if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15)
        return std::to_string(static_cast<long long>(n));
    // Reached by fractions and by sizes from 1e15 up. Below that limit a whole double fits a long
    // long exactly, so 720.0 is written as 720 and 2.5 comes here.
    return Json(n).dump();
}

std::string Quoted(const std::string& text) { return Json(text).dump(); }

/// A value as people write it in a script: a space after each comma and colon.
std::string Spaced(const Json& value) {
    // Numbers go through Digits at every depth, so a whole number inside an array or object also
    // loses its ".0".
    if (value.is_number()) return Digits(value.get<double>());
    std::string text;
    if (value.is_array()) {
        for (const Json& item : value) text += (text.empty() ? "" : ", ") + Spaced(item);
        return "[" + text + "]";
    }
    if (value.is_object()) {
        for (const auto& [name, item] : value.items())
            text += (text.empty() ? "" : ", ") + Quoted(name) + ": " + Spaced(item);
        return "{" + text + "}";
    }
    return value.dump();
}

// Gives a finite number or throws; `where` opens the message, so the writer of the script sees
// which file, step and member is meant. The range checks in ReadStep count on this, since
// comparisons with NaN are false and would let it through.
double Number(const Json& v, const std::string& where) {
    const std::optional<double> n = NumberAs(v);
    if (!n) throw ParseError(where + " must be a number");
    if (!std::isfinite(*n)) throw ParseError(where + " must be a finite number");
    return *n;
}

// Returns a reference, not a copy, so it must be used or copied while the parsed JSON is alive.
const std::string& Text(const Json& v, const std::string& where) {
    const std::string* text = TextOf(v);
    if (!text || text->empty()) throw ParseError(where + " must be a non-empty string");
    return *text;
}

/// "scene", "level" or "new" (quoted) or scene, level or new (bare).
std::string NameList(const std::vector<std::string>& names, bool quoted) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += quoted ? Quoted(names[i]) : names[i];
    }
    return list;
}

/// {"scene": NAME, ...}: the scene is required, the other members are the game's.
void ReadStart(const Json& v, const std::string& what, const ScriptStartMembers& rule,
               ScriptStep& step) {
    std::vector<std::string> names{"scene"};
    names.insert(names.end(), rule.names.begin(), rule.names.end());
    if (!v.is_object())
        throw ParseError(what + " must be an object {" + NameList(names, true) + "}");
    // Unknown members are looked for before the scene is, so a misspelt {"scen": "x"} is reported
    // by the word that is wrong rather than as a missing scene.
    for (const auto& member : v.items())
        if (std::find(names.begin(), names.end(), member.key()) == names.end())
            throw ParseError(what + ": unknown member \"" + member.key() + "\" (" +
                             NameList(names, false) + ")");
    const Json* scene = FindMember(v, "scene");
    if (!scene) throw ParseError(what + " needs a \"scene\"");
    step.text = Text(*scene, what + " scene");
    // The game's own check gets the whole object, scene included, once the names and the scene are
    // known to be good. It runs before anything is copied to step.place, and an exception from it
    // ends the parse.
    if (rule.check) rule.check(v, what);
    // The scene is already in step.text; leaving it out here keeps ScriptStepJson from writing it
    // twice.
    for (const auto& member : v.items())
        if (member.key() != "scene") step.place[member.key()] = member.value();
}

// Turns one member of a script entry into a step: the word picks the kind, and the kind decides
// which fields of the step are filled and which limits hold. Anything unexpected throws a
// ParseError, so a returned step has passed its checks.
ScriptStep ReadStep(const std::string& key, const Json& v, const std::string& where,
                    const ScriptStartMembers& start) {
    ScriptStep step;
    const std::string what = where + ": \"" + key + "\"";
    if (key == "start") {
        step.kind = ScriptStep::Kind::Start;
        ReadStart(v, what, start, step);
    } else if (key == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = Number(v, what);
        // Both ends are allowed: a wait of 0 passes and so does 3600.
        if (step.seconds < 0 || step.seconds > kLongestWait)
            throw ParseError(what + " must be between 0 and " + std::to_string(int(kLongestWait)) +
                             " seconds");
    } else if (key == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        step.text = Text(v, what);
    } else if (const auto point = Lookup(kPointSteps, key)) {
        step.kind = *point;
        if (!v.is_array() || v.size() != 2) throw ParseError(what + " must be [X, Y]");
        step.x = Number(v[0], what + " X");
        step.y = Number(v[1], what + " Y");
        const double w = kScriptCanvasWidth, h = kScriptCanvasHeight;
        // A tapAt has to land on the canvas, edges included: [720, 1280] passes and [721, 0] does
        // not. The other pointer steps below may leave it, as a drag can.
        if (step.kind == ScriptStep::Kind::TapAt) {
            if (step.x < 0 || step.x > w || step.y < 0 || step.y > h)
                throw ParseError(what + " must lie on the 720 x 1280 canvas");
        } else if (step.kind == ScriptStep::Kind::Scroll) {
            // For a scroll the pair is an amount in notches and not a place, so it is signed and
            // the canvas limits do not apply.
            if (std::abs(step.x) > kMostNotches || std::abs(step.y) > kMostNotches)
                throw ParseError(what + " must be at most 1000 notches either way");
        } else if (step.x < -kFarthestOffCanvas || step.x > w + kFarthestOffCanvas ||
                   step.y < -kFarthestOffCanvas || step.y > h + kFarthestOffCanvas) {
            // The margin counts from each edge, so x may run from -10000 to 10720 and y from
            // -10000 to 11280.
            throw ParseError(what + " lies too far off the 720 x 1280 canvas");
        }
    } else if (const auto keyStep = Lookup(kKeySteps, key)) {
        step.kind = *keyStep;
        const std::string name = Text(v, what);
        // Shift+Tab in one step; a recorded session holds Shift down and up on its own.
        if (name == kBackTab && step.kind == ScriptStep::Kind::Key) {
            // Returns early because "backtab" is not in kKeys and the look-up below would refuse
            // it, which is what happens to it in a keyDown or keyUp.
            step.key = Key::Tab;
            step.withShift = true;
            return step;
        }
        // The message offers "backtab" only for a "key" step, the one kind that accepts it.
        const auto found = Lookup(kKeys, name);
        if (!found)
            throw ParseError(
                what + " must be one of " + Choices(kKeys) +
                (step.kind == ScriptStep::Kind::Key ? std::string(" or ") + kBackTab : ""));
        step.key = *found;
    } else if (key == "swipe") {
        step.kind = ScriptStep::Kind::Swipe;
        const auto found = Lookup(kDirectionNames, Text(v, what));
        if (!found) throw ParseError(what + " must be one of " + Choices(kDirectionNames));
        step.direction = *found;
    } else if (key == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        step.text = Text(v, what);
    } else if (key == "type") {
        step.kind = ScriptStep::Kind::Type;
        step.text = Text(v, what);
    } else if (key == "close") {
        step.kind = ScriptStep::Kind::Close;
        // "window" is the only value accepted, and nothing is stored: the kind says it all, and
        // ScriptStepJson writes the word back as a constant.
        if (Text(v, what) != "window") throw ParseError(what + " must be \"window\"");
    } else {
        throw ParseError(where + ": unknown step \"" + key +
                         "\" (start, wait, tap, tapAt, key, swipe, screenshot, press, "
                         "move, release, point, keyDown, keyUp, scroll, rightPress, "
                         "rightRelease, type or close)");
    }
    return step;
}
}  // namespace

// Writes one step in the form ReadStep reads, an object with a single member. The enclosing list
// and the commas between steps are left to the caller.
std::string ScriptStepJson(const ScriptStep& step) {
    auto one = [](const char* name, const std::string& value) {
        return std::string("{\"") + name + "\": " + value + "}";
    };
    // The two tables are tried before the switch, so the switch needs cases only for the kinds
    // that have no row in them.
    if (const char* name = NameOf(kPointSteps, step.kind))
        return one(name, "[" + Digits(step.x) + ", " + Digits(step.y) + "]");
    // withShift alone decides on "backtab"; step.key is not looked at then, so the flag belongs
    // only on a Tab step.
    if (const char* name = NameOf(kKeySteps, step.kind))
        return one(name, Quoted(step.withShift ? kBackTab : NameOf(kKeys, step.key)));
    switch (step.kind) {
        case ScriptStep::Kind::Start: {
            // The scene comes first, followed by the members ReadStart put in step.place, which
            // restores the full "start" object.
            std::string members = "\"scene\": " + Quoted(step.text);
            for (const auto& [name, value] : step.place.items())
                members += ", " + Quoted(name) + ": " + Spaced(value);
            return one("start", "{" + members + "}");
        }
        case ScriptStep::Kind::Wait: return one("wait", Digits(step.seconds));
        case ScriptStep::Kind::Tap: return one("tap", Quoted(step.text));
        case ScriptStep::Kind::Swipe:
            return one("swipe", Quoted(NameOf(kDirectionNames, step.direction)));
        case ScriptStep::Kind::Screenshot: return one("screenshot", Quoted(step.text));
        case ScriptStep::Kind::Type: return one("type", Quoted(step.text));
        case ScriptStep::Kind::Close: return one("close", Quoted("window"));
        // Reached only by a kind that is neither in a table nor in a case above; throwing keeps
        // such a step from being written as something else.
        default: throw ArgumentError("a step of no kind");
    }
}

// Scales each axis on its own and flips y, since the canvas counts down from the top. On a 1440 x
// 2560 screen the point (360, 2560) becomes (180, 0). The division cannot be by zero, because
// Screen keeps both sides at 1 or more.
void ScreenToScriptCanvas(Vec2 screen, double& x, double& y) {
    const double w = Screen::width(), h = Screen::height();
    x = double(screen.x) * kScriptCanvasWidth / w;
    y = (h - double(screen.y)) * kScriptCanvasHeight / h;
}

// The inverse of ScreenToScriptCanvas for the same screen size: canvas (180, 0) on 1440 x 2560
// gives (360, 2560) again. The sums are done in double and narrowed to float last.
Vec2 ScriptCanvasToScreen(double x, double y) {
    const double w = Screen::width(), h = Screen::height();
    return {static_cast<float>(x * w / kScriptCanvasWidth),
            static_cast<float>(h - y * h / kScriptCanvasHeight)};
}

// Reads the whole script or throws at the first bad step; no partial list is returned. An empty
// list is valid and gives no steps.
std::vector<ScriptStep> ParseSceneScript(const std::string& text, const std::string& fileName,
                                         const ScriptStartMembers& start) {
    const std::string file = "script '" + fileName + "'";
    Json root;
    try {
        // The JSON reader does not get the file name, so its error is caught and thrown again with
        // the name in front.
        root = ParseJson(text);
    } catch (const EngineError& e) {
        throw ParseError(file + ": " + e.what());
    }
    if (!root.is_array()) throw ParseError(file + ": expected a list of steps");
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& entry = root[i];
        // Steps are counted from 0 in messages: the first entry of the list is "step 0".
        const std::string where = file + ", step " + std::to_string(i);
        // One member per entry leaves the order of the steps to the list alone, and makes the
        // first member read below the only one.
        if (!entry.is_object() || entry.size() != 1)
            throw ParseError(where + ": a step is an object with exactly one member");
        const auto step = entry.items().begin();
        steps.push_back(ReadStep(step.key(), step.value(), where, start));
        // Tested after ReadStep, so a malformed late "start" is reported for its contents first. A
        // script need not have a "start" at all.
        if (i > 0 && steps.back().kind == ScriptStep::Kind::Start)
            throw ParseError(where + ": \"start\" can only be the first step");
    }
    return steps;
}

}  // namespace engine
