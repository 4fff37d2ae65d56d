// test_data_folder.cpp: a test run keeps what the game writes (the log file, the analytics
// outbox) in a fresh folder of its own, never in the player's data folder: in the test process
// and in the programs it starts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Application.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "slipway-tests-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        // The programs the tests start (slipway, slipway-levels) write there too, unless their
        // command line names a folder.
        setenv("SLIPWAY_DATA_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

[[maybe_unused]] const auto* const kDataFolder =
    ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
