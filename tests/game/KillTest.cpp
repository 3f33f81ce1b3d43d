/*
 * Kills a playing process at random moments and checks that its save folder still opens with a
 * recent amount of gold. A forked child saves endlessly and publishes each amount through an
 * atomic in shared memory; the parent waits for the first one, kills the child, then opens the
 * same folder itself. The folder carries over between rounds.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "data/profile/PlayerProfile.h"
#include "game/Endurance.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

constexpr int kFirstSavedGold = 1000;

/// Saves over and over, with one gold more each time, and reports each finished save.
[[noreturn]] void SaveForEver(const std::string& folder, std::atomic<int>& saved) {
    Playtest game(PlatformServices::Real(folder), 1);
    game.OpenFirstScene();
    for (;;) {
        // With 0 gold this adds 1000; from 1000 on it adds 1.
        Profile().AddGold(std::max(1, kFirstSavedGold - Profile().GetGold()));
        Profile().SaveDataToLocal(false);
        // Set only after the save returns, so a kill in between leaves the file one ahead. That is
        // why the parent accepts saved + 1.
        saved = Profile().GetGold();
        Platform::Settings().Flush();
    }
}

TEST(Kill, AtAnyMomentLeavesTheLastOrThePreviousSave) {
    std::string folder = std::filesystem::temp_directory_path() / "quellan-kill-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    // Must be a shared mapping: in a private one the parent would never see the child's writes.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>();
    std::mt19937 random(1);

    for (int round = 0; round < ShortOrLong(25, 500) && !HasFailure(); ++round) {
        saved = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(folder, saved);
        while (saved == 0 && waitpid(child, nullptr, WNOHANG) == 0) usleep(500);
        ASSERT_NE(saved, 0) << "the game did not start";
        usleep(random() % 20000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Playtest game(PlatformServices::Real(folder), 1);
        game.OpenFirstScene();
        EXPECT_GE(Profile().GetGold(), saved) << "round " << round;
        EXPECT_LE(Profile().GetGold(), saved + 1) << "round " << round;
    }
    munmap(shared, sizeof saved);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace q7
