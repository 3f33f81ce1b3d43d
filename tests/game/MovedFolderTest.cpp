#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "data/profile/PlayerProfile.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

/// Plays on the folder, as the game does, until `gold` is in the profile.
std::unique_ptr<Playtest> Start(const fs::path& folder, int gold) {
    auto game = std::make_unique<Playtest>(PlatformServices::Locked(folder), 1);
    game->OpenFirstScene();
    game->Step();
    Profile().AddGold(gold - Profile().GetGold());
    return game;
}

/// The gold that a start on the folder loads, or -1 if there is no save.
int SavedGold(const fs::path& folder) {
    if (!fs::exists(folder / "pi4.txt")) return -1;
    Playtest game(PlatformServices::Real(folder), 1);
    game.OpenFirstScene();
    game.Step();
    return Profile().GetGold();
}

/// A game in another process, holding the folder with `gold` in the profile until it is told to quit.
class FirstGame {
public:
    FirstGame(const fs::path& folder, int gold) {
        if (pipe(m_Ready) != 0 || pipe(m_Quit) != 0) return;
        m_Process = fork();
        if (m_Process == 0) {
            {
                const std::unique_ptr<Playtest> game = Start(folder, gold);
                const char playing = 'y';
                (void)!write(m_Ready[1], &playing, 1);
                char quit = 0;
                (void)!read(m_Quit[0], &quit, 1);
            }
            _exit(0);
        }
        char playing = 0;
        m_IsPlaying = m_Process > 0 && read(m_Ready[0], &playing, 1) == 1;
    }
    ~FirstGame() {
        if (m_Process > 0) Quit();
        for (const int end : {m_Ready[0], m_Ready[1], m_Quit[0], m_Quit[1]}) close(end);
    }
    FirstGame(const FirstGame&) = delete;
    FirstGame& operator=(const FirstGame&) = delete;

    bool IsPlaying() const { return m_IsPlaying; }
    /// As the player quits, which saves. True if the game ended well.
    bool Quit() {
        const char quit = 'q';
        (void)!write(m_Quit[1], &quit, 1);
        int status = 0;
        const bool isEnded =
            waitpid(m_Process, &status, 0) == m_Process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        m_Process = -1;
        return isEnded;
    }

private:
    int m_Ready[2] = {-1, -1};
    int m_Quit[2] = {-1, -1};
    pid_t m_Process = -1;
    bool m_IsPlaying = false;
};

// A backup put back, or a sync tool that replaces the folder, while a game is open: a second game rightly plays on
// the new folder, and the first, on quitting, saves in the folder that it held, or nowhere.
TEST(MovedFolder, AGameSavesOnlyInTheFolderThatItHeldAndNeverOverTheNextOne) {
    constexpr int kFirstGold = 1000, kSecondGold = 1277;
    std::string scratch = fs::temp_directory_path() / "quellan-moved-XXXXXX";
    ASSERT_TRUE(mkdtemp(scratch.data()));
    const fs::path held = fs::path(scratch) / "save";
    const fs::path aside = fs::path(scratch) / "save.moved";
    const struct {
        const char* name;
        std::function<void()> takeAway;
        int goldAside;
    } cases[] = {
        {"moved aside", [&] { fs::rename(held, aside); }, kFirstGold},
        {"deleted", [&] { fs::remove_all(held); }, -1},
    };
    for (const auto& [name, takeAway, goldAside] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(held);
        fs::remove_all(aside);
        FirstGame first(held, kFirstGold);
        ASSERT_TRUE(first.IsPlaying());
        takeAway();
        fs::create_directory(held);
        Start(held, kSecondGold).reset();
        ASSERT_EQ(SavedGold(held), kSecondGold) << "the second game was let in and saved";

        EXPECT_TRUE(first.Quit());
        EXPECT_EQ(SavedGold(held), kSecondGold);
        EXPECT_EQ(SavedGold(aside), goldAside);
    }
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace q7
