// test_scripts.h: the scripts of tests/scripts, read and parsed as `slipway --script` reads them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/replay/SceneScript.h"
#include "tests/support/store_temp_folder.h"

namespace slipway::testing {

/// The steps of tests/scripts/`name`; a bad step throws, naming the file.
inline std::vector<engine::ScriptStep> TestScript(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::path(SLIPWAY_SOURCE_DIR) / "tests" / "scripts" / name;
    return engine::ParseSceneScript(engine::testing::ReadFile(file), name);
}

}  // namespace slipway::testing
