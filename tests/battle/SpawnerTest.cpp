/*
 * Checks how spawners release enemies and finish, and how the endless mode picks its waves. The
 * Spawners tests place a formation in an emptied level or take a spawner from a real one, adjust
 * its fields before it starts, and count live enemies after a given time. A spawner is destroyed
 * when it is done, so a kept reference that has turned empty means that it finished. The Waves
 * tests call the endless generator directly and need no fighting.
 */
#include <algorithm>

#include "battle/BattleTest.h"
#include "battle/spawners/GroupSpawner.h"
#include "battle/spawners/PointSpawners.h"
#include "battle/spawners/RouteSpawners.h"
#include "battle/waves/EndlessSpawner.h"
#include "core/entities/IngameEntityManager.h"
#include "data/catalogue/GameData.h"

namespace q7 {

namespace {

class Spawners : public BattleTest {
protected:
    /// Just inside the view, where the detector starts it on the next frame.
    template <class T>
    static Ref<T> Place(std::string_view formation) {
        return Template::Get(formation)
            .Instantiate(GameManager::CameraPosition() + Vec3(4, 9.5f, 0))
            ->GetComponent<T>();
    }

    static Ref<Spawner> OfLevel(std::string_view name) {
        return Game().m_MapGroup->Self().Find(name)->GetComponent<Spawner>();
    }
};

TEST_F(Spawners, AFileEndsWhenEveryEnemyHasDiedOrArrived) {
    BeginEmptyLevel();
    const auto column = Place<StraightSpawner>("Column");
    Wait(2);
    ASSERT_EQ(LiveEnemies().size(), 4u);
    // The list is fetched anew for each kill, so its front is the next enemy alive. The fourth is
    // left to fly its route to the end, and the spawner has to wait for it.
    for (int i = 0; i < 3; ++i) LiveEnemies().front()->Dead();
    Wait(0.5f);
    EXPECT_TRUE(column);
    Wait(6);
    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_FALSE(column);
}

TEST_F(Spawners, APauseHoldsASpawnBackToTheEndOfItsFrameOnly) {
    BeginEmptyLevel();
    Place<OrbitSpawner>("Swarm");
    Step(5);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    Game().IsPause = true;
    // The rest fall due 0.4 s apart, and the pause goes on.
    Wait(1.4f);
    // The first enemy is already out, and those due after 0.4, 0.8 and 1.2 s make four. The fifth
    // is due at 1.6 s, inside the next wait, although the pause flag is still set.
    EXPECT_EQ(LiveEnemies().size(), 4u);
    Wait(0.3f);
    EXPECT_EQ(LiveEnemies().size(), 5u);
}

TEST_F(Spawners, MeteoritesComeInRoundsWithTheirOwnStrength) {
    BeginEmptyLevel();
    const auto rocks = Place<MeteoriteSpawn>("Meteors");
    rocks->m_Amount = 2;
    rocks->m_SpawnRate = 0.2f;
    rocks->m_ScaleSize = {1, 2, 1};
    Wait(0.6f);
    const auto enemies = LiveEnemies();
    // Two rounds over three points make six rocks. The middle point has size 2, and its rocks have
    // to carry twice the HP of the others.
    ASSERT_EQ(enemies.size(), 6u);
    const auto [weak, strong] = std::ranges::minmax(enemies, {}, [](const Ref<Enemy>& rock) { return rock->m_MaxHp; });
    EXPECT_EQ(strong->m_MaxHp, 2 * weak->m_MaxHp);
    EXPECT_FALSE(rocks);
}

TEST_F(Spawners, AGroupStartsEachMemberOnceAndFinishes) {
    Begin("level 2");
    const auto group = OfLevel("Pincer").As<GroupSpawner>();
    // The left member is started by hand first. The group then has to start just the other one, so
    // two enemies appear and not three.
    OfLevel("PincerLeft")->StartSpawn();
    group->StartSpawn();
    EXPECT_EQ(LiveEnemies().size(), 2u);

    // Everything but the group is removed, so that the final check speaks of the group alone.
    for (const Ref<SceneObject>& child : Game().m_MapGroup->Self().Children()) {
        if (child.Get() != &group->Self()) Destroy(child);
    }
    for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->Execute();
    Step(1);
    EXPECT_FALSE(Game().m_MapGroup->IsHasAnySpawner());
}

TEST_F(Spawners, OneWithoutARecordReportsItAndStillFinishes) {
    BeginEmptyLevel();
    const auto column = Place<StraightSpawner>("Column");
    column->m_ID = 9999;
    column->m_Amount = 1;
    Wait(1);
    ExpectError("no record 9999");
    EXPECT_FALSE(column);
}

TEST_F(Spawners, IncompleteOnesReportItAndStillFinish) {
    BeginEmptyLevel();
    const auto column = Place<StraightSpawner>("Column");
    column->m_Points.pop_back();
    const auto rocks = Place<MeteoriteSpawn>("Meteors");
    rocks->m_Amount = 1;
    rocks->m_SpawnRate = 0;
    // A single speed is left for three sizes. The first point still has both values, so one rock
    // flies while the error is reported.
    rocks->SpeedRate.resize(1);
    Wait(0.5f);
    ExpectError("has no route");
    ExpectError("a size and a speed for each point");
    EXPECT_EQ(LiveEnemies().size(), 1u);
    EXPECT_FALSE(column || rocks);
}

TEST_F(Spawners, HardRaisesLevelsAndOrbitsButNotTheTotal) {
    Begin("level 1");
    // Read on the normal difficulty, to be compared with the same level on HARD.
    const int total = Game().m_MapGroup->m_TotalEnemy;
    Play("menu\nlevel 1 HARD");
    EXPECT_EQ(Game().m_MapGroup->m_TotalEnemy, total);
    EXPECT_EQ(OfLevel("SwoopLeft")->m_Level, 13);
    EXPECT_EQ(OfLevel("SwoopLeft")->m_Amount, 7);
    EXPECT_EQ(OfLevel("LeftColumn")->m_Amount, 4);
    EXPECT_TRUE(OfLevel("Gunship")->IsLastEnemySpawner);
    EXPECT_EQ(IngameEntityManager::Instance()->GetDropID(OfLevel("SwoopLeft")->spawnerID), 1);
    EXPECT_EQ(IngameEntityManager::Instance()->GetDropID(OfLevel("Loop")->spawnerID), 2);
}

using Waves = BattleTest;

TEST_F(Waves, PointsAreSpreadEvenly) {
    struct Case {
        int points, normal, hard, crazy;
    };
    Boot();
    // Six slots are filled, with NORMAL worth 1 point, HARD 2 and CRAZY 3. For 14 points, four
    // HARD and two CRAZY give 8 + 6.
    for (const auto [points, normal, hard, crazy] :
         {Case{6, 6, 0, 0}, {7, 5, 1, 0}, {12, 0, 6, 0}, {14, 0, 4, 2}, {18, 0, 0, 6}}) {
        const auto slots = EndlessSpawner::CalculateDifficultPoints(points);
        EXPECT_EQ(std::ranges::count(slots, EndlessWaveType::NORMAL), normal) << points;
        EXPECT_EQ(std::ranges::count(slots, EndlessWaveType::HARD), hard) << points;
        EXPECT_EQ(std::ranges::count(slots, EndlessWaveType::CRAZY), crazy) << points;
    }
}

TEST_F(Waves, EveryThirdTurnIsABossAndWorldsComeRoundStronger) {
    Begin("mode ENDLESS");
    EndlessSpawner& generator = *Game().m_EndlessSpawner;
    const int firstLevel = generator.GetWorldLevel(1);
    std::string turns;
    // Turn 1 is already running, so the count starts at 2 and turns 3, 6, 9 and 12 are bosses. A
    // boss turn does not use up a world: after 2 and a boss comes 3. World 8 is followed by world
    // 1, now five levels stronger.
    for (int turn = 2; turn <= 13; ++turn) {
        generator.PrepareNextWave();
        turns += generator.IsBossFighting ? "B" : std::to_string(generator.m_CurrentWorld);
    }
    EXPECT_EQ(turns, "2B34B56B78B1");
    EXPECT_EQ(generator.GetWorldLevel(1), firstLevel + 5);
}

TEST_F(Waves, AWorldWithoutWavesIsReported) {
    Begin("mode ENDLESS");
    EndlessSpawner& generator = *Game().m_EndlessSpawner;
    generator.GetGroupWave(EndlessWaveType::NORMAL, 3)->ClearWave();
    generator.GetGroupWave(EndlessWaveType::CRAZY, 3)->ClearWave();
    // With NORMAL empty, the request falls back to a type that still has waves, here HARD. Once
    // that is cleared too, the result is null and the error is logged.
    EXPECT_EQ(generator.GetGroupWaveToSpawn(EndlessWaveType::NORMAL, 3),
              generator.GetGroupWave(EndlessWaveType::HARD, 3));
    generator.GetGroupWave(EndlessWaveType::HARD, 3)->ClearWave();
    EXPECT_EQ(generator.GetGroupWaveToSpawn(EndlessWaveType::NORMAL, 3), nullptr);
    ExpectError("no waves for world 3");
}

}  // namespace

}  // namespace q7
