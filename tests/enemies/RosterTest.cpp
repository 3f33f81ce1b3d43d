/*
 * Runs the whole enemy table through the arena, where EnemyTest.cpp looks at single behaviours.
 * One test takes each kind through two lives of entering, attacking and being shot down, another
 * lets them all leave unharmed, and the third times their volleys against the kSequences table.
 * The tests of a life and of leaving rely on the count of registered enemies, so whatever a kind
 * leaves behind has to be removed before the next one starts. A kind added to the game data joins
 * the first two tests by itself, but its firing order is checked only once it has a row in the
 * table.
 */
#include <map>
#include <set>

#include "core/entities/CharacterStates.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "enemies/Arena.h"

namespace q7 {
namespace {

/// Swarm fighters, rocks and saws come first in the table.
constexpr int kLastUnarmed = 105;

class Roster : public Arena {
protected:
    static std::vector<int> Kinds() {
        std::vector<int> ids;
        for (const CharacterInfo& info : Catalogue().m_EnemyInfoList) {
            // Ids up to 90 and the single id 154 are left out of both tests that walk the table.
            if (info.id > 90 && info.id != 154) ids.push_back(info.id);
        }
        return ids;
    }

    /// A bullet gets well below its shooter, or a beam is lit.
    bool Attacks(Enemy& enemy) {
        // The fence fires no bullets to look for, so a reload counter that has moved past 0.1 s
        // counts as its attack.
        if (enemy.m_CharacterInfoID == 119)
            return Within(1, [&] { return enemy.m_MainParts[0]->m_CurrentReloadTime > 0.1f; });
        // These two attack with a beam, and an unfinished shot on the first weapon is the sign
        // that it has begun.
        if (enemy.m_CharacterInfoID == 121 || enemy.m_CharacterInfoID == 123) {
            return Within(10, [&] { return !enemy.m_MainParts[0]->IsFinishedShoot; });
        }
        return Within(9, [&] {
            return std::ranges::any_of(EnemyBullets(), [&](const Ref<Bullet>& bullet) {
                // Three units below the shooter rules out a bullet that has only just appeared at
                // the muzzle, and the limit on x rules out one that has gone far to the side.
                return bullet->Position().y < enemy.Position().y - 3 && std::abs(bullet->Position().x) < 5;
            });
        });
    }

    /// Shields and heads first, as a player would have to.
    void ShootDown(Enemy& enemy) {
        // A standalone part has health of its own and can keep the body's collider off, so each
        // gets a hit worth all it has left before the body is tried.
        for (const Ref<MainPart>& part : enemy.Self().GetComponentsInChildren<MainPart>()) {
            if (part->IsStandalone) part->OnHit(part->m_HP, part->Position());
        }
        // A failed assertion returns from this helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(Within(3, [&] { return enemy.m_Collider->IsEnabled(); }));
        enemy.OnHit(enemy.m_HP);
    }

    // Enemies with id 145 can outlive the 146 that brought them, and would spoil the registered
    // count for the next life or kind.
    static void RemoveYoung() {
        for (const Ref<Enemy>& enemy : Scenes::FindComponents<Enemy>()) {
            if (enemy->m_CharacterInfoID == 145) enemy->Execute();
        }
    }
};

TEST_F(Roster, EveryKindEntersAttacksAndPaysOnceInEachOfTwoLives) {
    // Guards against a table that loads empty or cut short, with which the loop would pass without
    // testing much.
    ASSERT_GE(Kinds().size(), 66U);
    for (const int id : Kinds()) {
        Ref<Enemy> previous;
        for (int life = 1; life <= 2; ++life) {
            SCOPED_TRACE(testing::Message() << "kind " << id << ", life " << life);
            ClearBullets();
            const Ref<Enemy> enemy = Spawn(id, id == 122 ? 6.0f : 11.0f);
            // In the first life there is no previous enemy, so the two must differ; in the second
            // the pool must give the same object back.
            EXPECT_EQ(enemy == previous, life == 2);
            previous = enemy;
            EXPECT_EQ(enemy->m_EnemyType, enemy->m_CharacterInfo->characterType);
            EXPECT_EQ(enemy->m_MainParts.size(), enemy->m_CharacterInfo->weapons.size());

            ASSERT_TRUE(Within(5, [&] { return enemy->IsInSideCamera; }));
            EXPECT_TRUE(id <= kLastUnarmed || Attacks(*enemy));

            // Both expected values are taken before the shooting, because the kill itself pays.
            // The score grows by a tenth of the maximum health, so 500 brings 50, and the kill
            // count grows by one except for 119.
            const double score = Game().GetCurrentScores() + enemy->m_MaxHp / 10;
            const int kills = Profile().GetTotalDestroyedEnemy() + (id == 119 ? 0 : 1);
            ShootDown(*enemy);
            // The enemy is already dead by now. Killing and removing it again must not change the
            // score or the kill count a second time.
            enemy->Dead();
            enemy->Execute();
            EXPECT_FALSE(enemy->Self().IsActive());
            EXPECT_EQ(Game().GetCurrentScores(), score);
            EXPECT_EQ(Profile().GetTotalDestroyedEnemy(), kills);
            // A dead 146 leaves two young enemies registered; after the other kinds the level must
            // be empty.
            EXPECT_EQ(RegisteredEnemies(), id == 146 ? 2 : 0);
            RemoveYoung();
        }
    }
}

TEST_F(Roster, EveryKindLeavesUnpaidWhenNobodyShoots) {
    const double score = Game().GetCurrentScores();
    std::vector<Ref<Enemy>> enemies;
    for (const int id : Kinds()) enemies.push_back(Spawn(id, id == 122 ? 6.0f : 11.0f));
    // Clears the enemy bullets at each check, so that shots from the whole roster do not pile up
    // during the long wait.
    const auto allGone = [] {
        ClearBullets();
        return RegisteredEnemies() == 0;
    };
    // The result is not asserted, since an Enemy125 may still be around; the loop below sends it
    // off and the final checks decide.
    Within(35, allGone);
    // A cannon shot that ends as an Enemy125 leaves puts it back on its path, until it is ordered out.
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy->m_CharacterInfoID == 125 && !enemy->IsDeactive) enemy->MoveOut();
    }
    Within(5, allGone);
    for (const Ref<Enemy>& enemy : enemies) EXPECT_TRUE(enemy->IsDeactive) << enemy->m_CharacterInfoID;
    EXPECT_EQ(RegisteredEnemies(), 0);
    EXPECT_EQ(Game().GetCurrentScores(), score);
}

/// The weapons that fire together, and the time until the next volley: the interval of one weapon plus fixed waits.
struct Volley {
    // Each digit is the index of one weapon: "12" means that weapons 1 and 2 start in the same
    // frame.
    std::string weapons;
    // Index of the weapon whose attack speed sets the pace, or kNoInterval if only the fixed wait
    // counts.
    int interval;
    float extra = 0;
};

enum class Order { InTurn, Random };

struct Sequence {
    int id;
    Order order;
    // For Order::InTurn this is a cycle and may repeat an entry, as 129 does with "01". For
    // Order::Random a volley is looked up by its weapons, so each entry needs different ones.
    std::vector<Volley> volleys;
    /// A random delay may add this much.
    float slack = 0;
};

constexpr int kNoInterval = -1;

// clang-format off
const std::vector<Sequence> kSequences = {
    {107, Order::Random, {{"0", 0}, {"12", 1}}},
    {108, Order::InTurn, {{"0", 0}, {"1", 0}}},
    {110, Order::InTurn, {{"0", 0}, {"12", 1}}},
    {112, Order::InTurn, {{"01", 0}, {"2", 2, 0.4f}}},
    {116, Order::InTurn, {{"01", 0}, {"2", 2}}},
    {120, Order::Random, {{"01", 0}, {"2", 2}}},
    {122, Order::InTurn, {{"23", 2}, {"01", 0}}},
    {128, Order::Random, {{"01", 0}, {"23", 2}}},
    {129, Order::InTurn, {{"01", kNoInterval, 2}, {"2", kNoInterval, 2.4f}, {"01", kNoInterval, 2}, {"3", kNoInterval, 2.4f}}},
    {135, Order::InTurn, {{"01", 0}, {"2", 2}, {"34", 3, 3}}},
    {136, Order::InTurn, {{"01", 0}, {"2", 2, 1.5f}}},
    {137, Order::InTurn, {{"01", 0, 1.6f}}},
    {142, Order::InTurn, {{"0", 0, 0.5f}}},
    {143, Order::InTurn, {{"0", 0, 0.5f}}},
    {144, Order::InTurn, {{"012", 0, 0.5f}}},
    {145, Order::InTurn, {{"0", 0, 0.5f}}},
    {146, Order::InTurn, {{"0", 0}, {"12", 1, 1}}},
    {150, Order::InTurn, {{"01", 0}}},
    {151, Order::InTurn, {{"0", 0}, {"12", 1, 1}}},
    {152, Order::InTurn, {{"0", 0}, {"12", 1, 1}}},
    {155, Order::InTurn, {{"01", 0}}},
    {156, Order::InTurn, {{"01", 0, 1}}},
    {157, Order::InTurn, {{"0", 0, 0.5f}}},
    {158, Order::InTurn, {{"0", 0}}, 0.3f},
    {161, Order::InTurn, {{"0", 0}}},
    {165, Order::InTurn, {{"0", 0}, {"1", 1}}, 0.3f},
    {166, Order::Random, {{"0", 0}, {"12", 1}}},
    {167, Order::InTurn, {{"0", 0}, {"1", 1}}},
    {170, Order::InTurn, {{"0", 0}, {"1", 1}}, 0.3f},
    {174, Order::InTurn, {{"0", 0}, {"1", 1}}},
    {175, Order::InTurn, {{"0", 0, 0.3f}}},
    {176, Order::InTurn, {{"0", 0, 0.2f}}},
    {177, Order::InTurn, {{"01", 0, 0.2f}}},
    {178, Order::InTurn, {{"0123", 0}}},
    {180, Order::Random, {{"0", 0}, {"1", 1}, {"2", 2}}},
    {181, Order::Random, {{"01", 0, 0.4f}, {"2", 2, 0.4f}, {"3", 3, 0.4f}}},
    {182, Order::Random, {{"0", 0}, {"1", 1}, {"2", 2}}},
    {185, Order::InTurn, {{"0", 0, 0.3f}}},
    {186, Order::InTurn, {{"01", 0}}},
    {201, Order::InTurn, {{"01", 0, 0.3f}}},
    {203, Order::Random, {{"01", 0}, {"23", 2}}},
    {204, Order::InTurn, {{"01", 0, 0.3f}}},
    {205, Order::Random, {{"0", 0}, {"1", 1}, {"2", 2}}},
    {206, Order::Random, {{"0", 0}, {"1", 1}, {"2", 2}}},
    {207, Order::Random, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}}},
    {208, Order::Random, {{"0", 0, 0.3f}, {"1", 1, 0.3f}}},
    {209, Order::Random, {{"0", 0, 0.3f}, {"1", 1, 0.3f}, {"2", 2, 0.3f}}},
};
// clang-format on

TEST_F(Roster, VolleysComeInTheirOrderAndAtTheirPace) {
    Enter("level 1 HARD");
    StopScrolling();
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.id);
        const Ref<Enemy> enemy = Spawn(sequence.id, 9.5f);
        if (enemy->m_EnemyType != EnemyType::MEDIUM || sequence.id == 122) enemy->SetPosition(OnScreen(0, 6));
        // Being last keeps an enemy from leaving after its time is up, and being marked as in view
        // lets it fire without first flying in.
        enemy->IsLastEnemy = enemy->IsInSideCamera = true;
        // Those that fall or crawl would be out of view before their third volley.
        if (enemy->m_EnemyType == EnemyType::TOWER || sequence.id == 142) {
            enemy->ChangeState(CharacterWaitState::Instance());
        }

        // Weapons that start in one frame are joined into one string: 0 and then 1 in frame 500
        // give "01". The map is sorted by frame, so walking it replays the volleys in order.
        std::map<int, std::string> firedInFrame;
        for (size_t i = 0; i < enemy->m_MainParts.size(); ++i) {
            // The index is captured by value because the loop goes on changing it, while the map
            // has to be shared by all handlers.
            enemy->m_MainParts[i]->onStartShootEvent.Add(
                {enemy, [&, i] { firedInFrame[Time::FrameCount()] += std::to_string(i); }});
        }
        // In turn, one full cycle and two more volleys show that it starts over; at random, five
        // times the number of volleys gives each a fair chance to turn up. One more than this is
        // awaited because the last volley has no successor to measure to: two volleys in turn need
        // 5 entries for 4 gaps.
        const size_t wanted =
            sequence.order == Order::Random ? 5 * sequence.volleys.size() : sequence.volleys.size() + 2;
        ASSERT_TRUE(Within(90, [&] {
            ClearBullets();
            return firedInFrame.size() > wanted;
        }));

        std::set<std::string> seen;
        size_t turn = 0;
        for (auto shot = firedInFrame.begin(); std::next(shot) != firedInFrame.end(); ++shot, ++turn) {
            // In turn, the expected volley follows from the position in the cycle, so the enemy
            // must also begin with the first one. At random, any listed volley will do and an
            // unlisted one gives end().
            const auto volley = sequence.order == Order::InTurn
                                    ? sequence.volleys.begin() + std::ptrdiff_t(turn % sequence.volleys.size())
                                    : std::ranges::find(sequence.volleys, shot->second, &Volley::weapons);
            // The end check has to come first, as the iterator may not be read otherwise.
            ASSERT_TRUE(volley != sequence.volleys.end() && volley->weapons == shot->second)
                << turn << ": " << shot->second;
            seen.insert(shot->second);
            const float interval =
                volley->interval == kNoInterval ? 0 : enemy->m_MainParts[volley->interval]->GetAttackSpeed();
            const float gap = static_cast<float>(std::next(shot)->first - shot->first) * Time::kStep;
            // The random delay is centred: a slack of 0.3 expects 0.15 more and allows 0.23 either
            // way, so a gap may run from 0.08 s under the plain interval to 0.38 s over it.
            EXPECT_NEAR(gap, interval + volley->extra + sequence.slack / 2, 0.08f + sequence.slack / 2)
                << "after " << shot->second;
        }
        for (const Volley& volley : sequence.volleys) EXPECT_TRUE(seen.contains(volley.weapons)) << volley.weapons;
        enemy->Execute();
    }
}

}  // namespace
}  // namespace q7
