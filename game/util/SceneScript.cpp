// SceneScript.cpp: reading a script file, strictly: a step it cannot read is an error.
#include "game/util/SceneScript.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/json/JsonValue.h"

namespace slipway {

using engine::JsonValue;

namespace {
// The reference canvas that tapAt points are given on.
constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
// Longer waits are a typing slip, not a test.
constexpr double kLongestWait = 3600;

const std::pair<const char*, engine::Key> kKeys[] = {
    {"left", engine::Key::Left},    {"right", engine::Key::Right}, {"up", engine::Key::Up},
    {"down", engine::Key::Down},    {"space", engine::Key::Space}, {"return", engine::Key::Return},
    {"escape", engine::Key::Escape}};
const std::pair<const char*, Direction> kDirectionNames[] = {{"left", Direction::Left},
                                                             {"right", Direction::Right},
                                                             {"up", Direction::Up},
                                                             {"down", Direction::Down}};

template <class T, size_t N>
std::optional<T> Lookup(const std::pair<const char*, T> (&table)[N], const std::string& name) {
    for (const auto& [word, value] : table)
        if (name == word) return value;
    return std::nullopt;
}

template <class T, size_t N>
std::string Choices(const std::pair<const char*, T> (&table)[N]) {
    std::string all;
    for (const auto& entry : table) all += (all.empty() ? "" : ", ") + std::string(entry.first);
    return all;
}

double Number(const JsonValue& v, const std::string& where) {
    if (!v.IsInt() && !v.IsDouble()) throw engine::ParseError(where + " must be a number");
    const double n = v.AsDouble();
    if (!std::isfinite(n)) throw engine::ParseError(where + " must be a finite number");
    return n;
}

const std::string& Text(const JsonValue& v, const std::string& where) {
    if (!v.IsString() || v.AsString().empty())
        throw engine::ParseError(where + " must be a non-empty string");
    return v.AsString();
}

ScriptStep ReadStep(const std::string& key, const JsonValue& v, const std::string& where) {
    ScriptStep step;
    const std::string what = where + ": \"" + key + "\"";
    if (key == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = Number(v, what);
        if (step.seconds < 0 || step.seconds > kLongestWait)
            throw engine::ParseError(what + " must be between 0 and " +
                                     std::to_string(int(kLongestWait)) + " seconds");
    } else if (key == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        step.text = Text(v, what);
    } else if (key == "tapAt") {
        step.kind = ScriptStep::Kind::TapAt;
        if (!v.IsArray() || v.AsArray().size() != 2)
            throw engine::ParseError(what + " must be [X, Y]");
        step.at = {static_cast<float>(Number(v.AsArray()[0], what + " X")),
                   static_cast<float>(Number(v.AsArray()[1], what + " Y"))};
        if (step.at.x < 0 || step.at.x > kCanvasWidth || step.at.y < 0 || step.at.y > kCanvasHeight)
            throw engine::ParseError(what + " must lie on the 720 x 1280 canvas");
    } else if (key == "key") {
        step.kind = ScriptStep::Kind::Key;
        const auto found = Lookup(kKeys, Text(v, what));
        if (!found) throw engine::ParseError(what + " must be one of " + Choices(kKeys));
        step.key = *found;
    } else if (key == "swipe") {
        step.kind = ScriptStep::Kind::Swipe;
        const auto found = Lookup(kDirectionNames, Text(v, what));
        if (!found) throw engine::ParseError(what + " must be one of " + Choices(kDirectionNames));
        step.direction = *found;
    } else if (key == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        step.text = Text(v, what);
    } else {
        throw engine::ParseError(where + ": unknown step \"" + key +
                                 "\" (wait, tap, tapAt, key, swipe or screenshot)");
    }
    return step;
}
}  // namespace

std::vector<ScriptStep> ParseSceneScript(const std::string& text, const std::string& fileName) {
    const std::string file = "script '" + fileName + "'";
    JsonValue root;
    try {
        root = JsonValue::Parse(text);
    } catch (const engine::EngineError& e) {
        throw engine::ParseError(file + ": " + e.what());
    }
    if (!root.IsArray()) throw engine::ParseError(file + ": expected a list of steps");
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < root.AsArray().size(); ++i) {
        const JsonValue& entry = root.AsArray()[i];
        const std::string where = file + ", step " + std::to_string(i);
        if (!entry.IsObject() || entry.Members().size() != 1)
            throw engine::ParseError(where + ": a step is an object with exactly one member");
        const auto& [key, value] = entry.Members().front();
        steps.push_back(ReadStep(key, value, where));
    }
    return steps;
}

}  // namespace slipway
