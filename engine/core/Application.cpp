// Application.cpp: the version given by the build, and the data folder chosen at start-up.
#include "engine/core/Application.h"

#include <optional>

#include "engine/core/DataFolder.h"
#include "engine/core/EngineValue.h"

#ifndef SLIPWAY_VERSION
#error "SLIPWAY_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace engine {
namespace {
// Chosen by the front end at start-up (before its engine exists, so every engine it makes reads
// it), or per engine by a test.
struct DataPathTag;
struct DataUnwritableTag;
EngineValue<std::optional<std::filesystem::path>, DataPathTag> g_dataPath;
EngineValue<bool, DataUnwritableTag> g_dataUnwritable;
struct ReducedMotionTag;
EngineValue<bool, ReducedMotionTag> g_reducedMotion;
}  // namespace

const std::string& Application::version() {
    static const std::string text = SLIPWAY_VERSION;
    return text;
}

std::string Application::title() { return "Slipway " + version(); }

std::filesystem::path Application::persistentDataPath() {
    if (!g_dataPath.Get()) g_dataPath = ResolveDataFolder(std::nullopt);
    return *g_dataPath.Get();
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
    g_dataPath = std::move(folder);
}

bool Application::persistentDataWritable() { return !g_dataUnwritable; }
void Application::SetPersistentDataUnwritable() { g_dataUnwritable = true; }

bool Application::systemReducesMotion() { return g_reducedMotion; }
void Application::SetSystemReducesMotion(bool reduce) { g_reducedMotion = reduce; }

}  // namespace engine
