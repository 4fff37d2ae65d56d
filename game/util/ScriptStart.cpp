// ScriptStart.cpp: the level or new level's size of a start step, read strictly.
#include "game/util/ScriptStart.h"

#include "engine/core/Errors.h"
#include "engine/json/JsonRead.h"

namespace slipway {

using engine::Json;

namespace {
// Above any level pack or board; the game itself says how many levels it has, and the editor
// what size it takes.
constexpr int kHighestLevel = 1000000;
constexpr int kLargestNewLevel = 10000;

int WholeNumber(const Json& v, int highest, const std::string& what) {
    const std::optional<int> n = engine::IntegerAs<int>(v);
    if (!n || *n < 1 || *n > highest)
        throw engine::ParseError(what + " must be a whole number from 1 to " +
                                 std::to_string(highest));
    return *n;
}

/// {"level": N} or {"new": [W, H]} beside the scene; with neither, level 1.
ScriptStart ReadPlace(const Json& v, const std::string& what) {
    ScriptStart start;
    if (engine::FindMember(v, "level") && engine::FindMember(v, "new"))
        throw engine::ParseError(what + " takes a level or a new level's size, not both");
    if (const Json* level = engine::FindMember(v, "level"))
        start.level = WholeNumber(*level, kHighestLevel, what + " level");
    if (const Json* size = engine::FindMember(v, "new")) {
        if (!size->is_array() || size->size() != 2)
            throw engine::ParseError(what + " new must be [WIDTH, HEIGHT]");
        start.newLevel =
            std::make_pair(WholeNumber((*size)[0], kLargestNewLevel, what + " new width"),
                           WholeNumber((*size)[1], kLargestNewLevel, what + " new height"));
    }
    return start;
}
}  // namespace

std::vector<engine::ScriptStep> ParseGameScript(const std::string& text,
                                                const std::string& fileName) {
    static const engine::ScriptStartMembers members{
        {"level", "new"},
        [](const Json& start, const std::string& what) { ReadPlace(start, what); }};
    return engine::ParseSceneScript(text, fileName, members);
}

ScriptStart ReadScriptStart(const engine::ScriptStep& step) {
    ScriptStart start = ReadPlace(step.place, "the start step");
    start.scene = step.text;
    return start;
}

engine::ScriptStep ScriptStartStep(const ScriptStart& start) {
    engine::ScriptStep step;
    step.kind = engine::ScriptStep::Kind::Start;
    step.text = start.scene;
    if (start.newLevel)
        step.place["new"] = Json::array({start.newLevel->first, start.newLevel->second});
    else
        step.place["level"] = start.level;
    return step;
}

}  // namespace slipway
