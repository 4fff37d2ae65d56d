// ResourceNamesTest.cpp: a resource name never reaches a file outside the assets folder,
// spelled as a path or through a link.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/thrown.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class ResourcesOutside : public ::testing::Test {
protected:
    ResourcesOutside() : savedRoot_(Resources::Root()) {
        fs::create_directories(root / "assets/Maps");
        testing::WriteFile(root / "secret.json", "{\"secret\":1}");
        testing::WriteFile(root / "assets/Maps/inside.json", "{}");
        Resources::SetRoot(root / "assets");
    }
    ~ResourcesOutside() override { Resources::SetRoot(savedRoot_); }

    testing::TempFolder root;

private:
    fs::path savedRoot_;
};

TEST_F(ResourcesOutside, PathsAndLinksOutAreRefusedLinksInsideAreRead) {
    fs::create_symlink(root / "secret.json", root / "assets/Maps/out.json");
    fs::create_symlink(root.Path(), root / "assets/Maps/up");
    fs::create_symlink("inside.json", root / "assets/Maps/alias.json");
    const struct {
        const char* name;
        const char* names;
    } refused[] = {
        {"../secret", "\"..\" part"},
        {"Maps/../../secret", "\"..\" part"},
        {"/etc/passwd", "absolute path"},
        {"Maps/out", "outside the assets folder"},
        {"Maps/up/secret", "outside the assets folder"},
    };
    // Read first, so the folder "Maps" is known to be a plain one when the links in it are met.
    EXPECT_EQ(Resources::LoadText("Maps/inside"), "{}");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        slipway::testing::Thrown thrown =
            slipway::testing::ThrownBy([&] { Resources::LoadText(c.name); });
        EXPECT_EQ(thrown.kind, "ArgumentError");
        EXPECT_TRUE(thrown.Names(c.names)) << thrown.message;
    }
    EXPECT_EQ(Resources::LoadText("Maps/alias"), "{}");
}

TEST_F(ResourcesOutside, AnAssetsFolderThatIsItselfALinkStillWorks) {
    fs::create_symlink(root / "assets", root / "linked-assets");
    Resources::SetRoot(root / "linked-assets");
    EXPECT_EQ(Resources::LoadText("Maps/inside"), "{}");
}

}  // namespace
}  // namespace engine
