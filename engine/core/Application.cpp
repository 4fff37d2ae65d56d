// Application.cpp: the version given by the build, and the data folder chosen at start-up.
#include "engine/core/Application.h"

#include <optional>

#include "engine/core/DataFolder.h"

#ifndef SLIPWAY_VERSION
#error "SLIPWAY_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace engine {
namespace {
std::optional<std::filesystem::path>& DataPath() {
    static std::optional<std::filesystem::path> path;
    return path;
}
bool& DataWritable() {
    static bool writable = true;
    return writable;
}
}  // namespace

const std::string& Application::version() {
    static const std::string text = SLIPWAY_VERSION;
    return text;
}

std::string Application::title() { return "Slipway " + version(); }

std::filesystem::path Application::persistentDataPath() {
    if (!DataPath()) DataPath() = ResolveDataFolder(std::nullopt);
    return *DataPath();
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
    DataPath() = std::move(folder);
}

bool Application::persistentDataWritable() { return DataWritable(); }
void Application::SetPersistentDataUnwritable() { DataWritable() = false; }

}  // namespace engine
