// soak_test.cpp: a short soak through the real binary: random levels from the menu with random
// moves end with no logged error and, under the sanitizer build, no leak (./do soak runs 10,000).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "store_temp_folder.h"

namespace {

TEST(Soak, RandomLevelsFromTheMenuLogNoErrorAndLeakNothing) {
    engine::testing::TempFolder data;
    const unsigned seed = std::random_device{}();
    const std::string command = std::string(SLIPWAY_BINARY_DIR) + "/slipway_soak 60 " +
                                std::to_string(seed) + " " + data.Path().string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto report = nlohmann::json::parse(out);
    EXPECT_EQ(report["levels"], 60);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_GT(report["frames"].get<long long>(), 60 * 60) << "each level runs at least a second";
}

}  // namespace
