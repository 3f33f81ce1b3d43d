/*
 * Checks how the game finds its data folders from the folder of the program, and where the save
 * folder and the desktop entries lie under the XDG data home. The fixture builds an install tree
 * in the temporary folder for each test and removes it afterwards. The last test points HOME and
 * XDG_DATA_HOME into that tree with a scoped guard, so the folders it expects are scratch ones.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/Game.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Window.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

/// A scratch prefix laid out as `cmake --install` lays it out.
class DataFolders : public testing::Test {
protected:
    DataFolders() {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/games/quellan7/assets");
        fs::create_directories(prefix / "share/games/quellan7/baked");
    }
    ~DataFolders() override {
        fs::remove_all(prefix);
        // Removing a path that does not exist is no error, so this serves both the test that
        // renames the prefix and those that leave it in place.
        fs::remove_all(moved);
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    // Tests within one process share the path, one after another.
    const fs::path prefix = fs::temp_directory_path() / fmt::format("q7-prefix-{}", getpid());
    const fs::path moved = fs::temp_directory_path() / fmt::format("q7-moved-{}", getpid());
};

TEST_F(DataFolders, TheBuildFolderUsesTheSourceTreeAndItsBake) {
    // The link leads to the running test program itself, so the result does not depend on the
    // working directory.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const GameFolders found = FindGameFolders(build);
    EXPECT_EQ(found.baked, build / "baked");
    EXPECT_TRUE(fs::is_regular_file(found.assets / "project.json")) << found.assets;
}

TEST_F(DataFolders, AnInstalledProgramFindsItsDataFromWhereItStandsAfterAMove) {
    GameFolders found = FindGameFolders(prefix / "bin");
    EXPECT_EQ(found.assets, prefix / "share/games/quellan7/assets");
    EXPECT_EQ(found.baked, prefix / "share/games/quellan7/baked");

    // After the rename the first paths no longer exist, so an answer remembered from the first
    // call would fail the checks below.
    fs::rename(prefix, moved);
    found = FindGameFolders(moved / "bin");
    EXPECT_EQ(found.assets, moved / "share/games/quellan7/assets");
    EXPECT_EQ(found.baked, moved / "share/games/quellan7/baked");
}

TEST_F(DataFolders, WithoutDataTheProgramSaysWhereItLooked) {
    // The assets stay, so a tree with only half of its data must be refused too.
    fs::remove_all(prefix / "share/games/quellan7/baked");
    try {
        FindGameFolders(prefix / "bin");
        ADD_FAILURE() << "Found data that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr((prefix / "share/games/quellan7").string()));
    }
}

/// Sets an environment variable, or clears it, until the end of the scope.
class Variable {
public:
    Variable(const char* name, const char* value) : m_Name(name) {
        // Copied before the change below, which may invalidate the old pointer. An empty m_Old
        // records that the variable was unset, which differs from being set to an empty text.
        if (const char* old = std::getenv(name)) m_Old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST_F(DataFolders, TheSaveFolderAndTheDesktopEntriesFollowXdgDataHomeWhereItIsAnAbsolutePath) {
    const fs::path home = prefix / "home";
    const fs::path own = prefix / "own data";
    const fs::path fallback = home / ".local/share";
    const Variable user("HOME", home.c_str());
    const std::string name = fmt::format("q7-save-{}", getpid());
    // An empty or relative value counts as unset.
    const struct {
        const char* value;
        fs::path dataHome;
    } cases[] = {{nullptr, fallback}, {"", fallback}, {"relative/share", fallback}, {own.c_str(), own}};
    for (const auto& [value, dataHome] : cases) {
        SCOPED_TRACE(value ? fmt::format("XDG_DATA_HOME={}", value) : "XDG_DATA_HOME unset");
        const Variable data("XDG_DATA_HOME", value);
        // Three of the cases share the fallback folder. Without this, a folder made by one case
        // could satisfy the checks of the next.
        fs::remove_all(home);
        fs::remove_all(own);

        EXPECT_EQ(Window::DataFolder(name), (dataHome / name).string() + "/");
        struct stat made {};
        ASSERT_EQ(stat((dataHome / name).c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, 0700u) << "The save folder is the user's alone.";

        const std::string package = "com.example.other";
        fs::create_directories(dataHome / "applications");
        // The unnamed stream closes at the end of this statement, so the entry is written out
        // before the device looks for it.
        std::ofstream(dataHome / "applications" / (package + ".desktop")) << "[Desktop Entry]\n";
        FakeFileStore files;
        EXPECT_TRUE(DesktopDevice(files).IsAppInstalled(package));
    }
}

}  // namespace
}  // namespace q7
