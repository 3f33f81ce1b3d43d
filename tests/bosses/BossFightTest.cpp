// Every boss is fought from its real template with the ship's real bullets.
#include "bosses/BossArena.h"
#include "data/profile/PlayerProfile.h"
#include "engine/physics/Collider.h"

namespace q7 {
namespace {

struct Fight {
    const char* name;
    int record;
};

class BossFightTest : public BossArena, public ::testing::WithParamInterface<Fight> {
protected:
    /// Keeps the ship under the first or the last thing that can be shot, until no boss is left.
    bool FightToTheEnd(bool lastFirst) {
        // True once no Boss component is left in the scene. That includes one that takes over
        // during the fight, so the wait can outlast the boss that was spawned first.
        const auto step = [lastFirst] {
            const Ref<Boss> present = Scenes::FindComponent<Boss>();
            if (!present) return true;
            std::vector<Ref<Collider>> targets = present->Self().GetComponentsInChildren<Collider>();
            // Read anew on each call, because parts switch their colliders on and off as the fight
            // goes on, and a ship kept under a disabled one would waste its fire.
            std::erase_if(targets,
                          [](const Ref<Collider>& each) { return !each->IsEnabled() || !each->HasTag("Enemy"); });
            if (!targets.empty()) PutShipUnder((lastFirst ? targets.back() : targets.front())->Position().x);
            return false;
        };
        return WaitUntil(step, 150);
    }
};

TEST_P(BossFightTest, IsBeatenTwiceInOneSceneAndWinsTheLevel) {
    Enter("1 1 1 20");
    const int killed = Profile().GetTotalKilledBoss();
    for (const bool lastFirst : {false, true}) {
        Spawn(GetParam().name, GetParam().record);
        // A timeout names what is left: the open targets while boss still exists, otherwise a
        // successor that FindComponent<Boss>() still finds.
        ASSERT_TRUE(FightToTheEnd(lastFirst)) << "left: " << (boss ? Targets() : "the second stage");
        ASSERT_FALSE(GameManager::Instance()->IsWon);
    }
    // Both rounds share one scene and one profile, and together they must add exactly two kills,
    // also where a boss ends in a second stage.
    EXPECT_EQ(Profile().GetTotalKilledBoss(), killed + 2);
    Play("until won 10");
}

constexpr Fight kFights[] = {
    {"Boss1", 1},        {"Boss2", 2},       {"Boss3", 3},       {"Boss4", 4},       {"Boss5", 5},
    {"Boss6", 6},        {"Boss7", 7},       {"Boss8", 8},       {"Boss9", 9},       {"Boss10", 10},
    {"BossNew1", 11},    {"Boss1_Mini", 21}, {"Boss2_Mini", 22}, {"Boss3_Mini", 23}, {"Boss4_Mini", 24},
    {"Boss5_Mini", 25},  {"Boss6_Mini", 26}, {"Boss7_Mini", 27}, {"Boss8_Mini", 28}, {"Boss9_Mini", 29},
    {"Boss10_Mini", 30},
};

INSTANTIATE_TEST_SUITE_P(All, BossFightTest, ::testing::ValuesIn(kFights),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace q7
