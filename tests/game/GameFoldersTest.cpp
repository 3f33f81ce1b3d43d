#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "app/Game.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

/// A scratch prefix laid out as `cmake --install` lays it out.
class DataFolders : public testing::Test {
protected:
    DataFolders() {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/quellan7/assets");
        fs::create_directories(prefix / "share/quellan7/baked");
    }
    ~DataFolders() override {
        fs::remove_all(prefix);
        fs::remove_all(moved);
    }

    const fs::path prefix = fs::temp_directory_path() / fmt::format("q7-prefix-{}", getpid());
    const fs::path moved = fs::temp_directory_path() / fmt::format("q7-moved-{}", getpid());
};

TEST_F(DataFolders, TheBuildFolderUsesTheSourceTreeAndItsBake) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const GameFolders found = FindGameFolders(build);
    EXPECT_EQ(found.baked, build / "baked");
    EXPECT_TRUE(fs::is_regular_file(found.assets / "project.json")) << found.assets;
}

TEST_F(DataFolders, AnInstalledProgramFindsItsDataFromWhereItStandsAfterAMove) {
    GameFolders found = FindGameFolders(prefix / "bin");
    EXPECT_EQ(found.assets, prefix / "share/quellan7/assets");
    EXPECT_EQ(found.baked, prefix / "share/quellan7/baked");

    fs::rename(prefix, moved);
    found = FindGameFolders(moved / "bin");
    EXPECT_EQ(found.assets, moved / "share/quellan7/assets");
    EXPECT_EQ(found.baked, moved / "share/quellan7/baked");
}

TEST_F(DataFolders, WithoutDataTheProgramSaysWhereItLooked) {
    fs::remove_all(prefix / "share/quellan7/baked");
    try {
        FindGameFolders(prefix / "bin");
        ADD_FAILURE() << "Found data that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr((prefix / "share/quellan7").string()));
    }
}

}  // namespace
}  // namespace q7
