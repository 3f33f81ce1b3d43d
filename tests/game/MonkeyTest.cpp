/*
 * Lets a seeded monkey loose on the game for a few rounds, while a check after each frame throws
 * if gold, gems or lives fall below zero or the game quits. After each round the game must find
 * its way home, or the test fails with its state and a screenshot.
 */
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/scene/Assets.h"
#include "game/Endurance.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

/// Odd seeds start as a new player, even ones as a rich one.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Saves a screenshot and says where.
    std::string Picture() {
        const std::string file = fmt::format("{}/../monkey-{}.png", Assets::BakedFolder(), seed);
        playtest->OffscreenWindow().SaveShot(file);
        return "\nSee " + file;
    }
};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetHome) {
    seed = GetParam();
    usesStandIns = true;
    Restart();
    if (seed % 2 == 0) {
        // Seed 2 passes levels 1 to 4, seed 20 levels 1 to 40, with three stars set on each.
        for (int level = 1; level <= 2 * GetParam(); ++level) {
            Profile().PassedLevel(level);
            for (int mission = 0; mission < 3; ++mission) Profile().SetStar(mission, true, level, GameMode::NORMAL);
        }
        Play("give gold 5000000\ngive gems 50000\nloadout 2 2 2 30\nmenu");
    }
    playtest->afterFrame = [] {
        if (Profile().GetGold() < 0 || Profile().GetGem() < 0 || Profile().GetCurrentLife() < 0) {
            throw std::runtime_error("a currency is negative");
        }
        if (Application::IsQuitting()) throw std::runtime_error("the game has quit");
    };

    for (int round = 0; round < ShortOrLong(2, 4); ++round) {
        Play("monkey 90\nclock 30000");
        ASSERT_TRUE(playtest->FindWayHome()) << Playtest::State() << Picture();
    }
}

// Range leaves out its end, hence the + 1: seeds 1 to 4, or 1 to 20 in the long form.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, ShortOrLong(4, 20) + 1));

}  // namespace
}  // namespace q7
