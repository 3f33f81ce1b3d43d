/*
 * Flies real pooled bullets through simulated frames and checks what they strike, when they end
 * and in what state a reused one comes back. The fixture starts a level and silences the ship, so
 * a test begins with no bullets in the scene. A bullet is taken from its pool with 100 damage and
 * launched by one of its motion methods; Step advances frames, 60 to the second, Wait advances
 * seconds, and the targets note the damage of their hits.
 */
#include "combat/CombatTest.h"
#include "combat/beams/LaserTakeDamage.h"
#include "combat/bullets/BulletExplode.h"
#include "combat/bullets/BulletInfo.h"
#include "combat/bullets/BulletVariants.h"
#include "combat/ship/CorePart.h"
#include "core/assets/SpriteManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum IngameType;

// The order matters: Launch needs the game the base has booted, and CeaseFire needs the ship that
// Launch brings. Without the last step the ship's own shots would strike the targets and upset the
// counts.
class BulletTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Launch();
        CeaseFire();
    }
};

TEST_F(BulletTest, HitsOnceAndNotInTheTopOfTheView) {
    const Ref<Target> first = AddTarget(Center() + 2.0f * kUp);
    const Ref<Target> twin = AddTarget(Center() + 2.0f * kUp);
    // Half a second is 5 units at the default speed, and this target's bullet starts 1 unit below
    // it, so the shot has time to arrive: an empty list means the height spared the target.
    const Ref<Target> high = AddTarget(Center() + Vec3(3, 9.3f, 0), 0.2f);
    AddBullet("Bullet_1", Center(), ENEMY)->FireTowardTarget(first->Position());
    AddBullet("Bullet_1", high->Position() + kDown, ENEMY)->FireTowardTarget(high->Position());
    Wait(0.5f);
    EXPECT_EQ(first->hits.size() + twin->hits.size(), 1U);
    EXPECT_THAT(high->hits, IsEmpty());
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(BulletTest, APiercingBulletWeakensWithEachEnemy) {
    // Wrecks that are already dead take smaller shares.
    for (const bool dead : {false, true}) {
        std::vector<Ref<Target>> column;
        for (const float y : {0.0f, 2.0f, 4.0f, 6.0f}) {
            column.push_back(AddTarget(Center() + y * kUp));
            column.back()->isDead = dead;
        }
        AddBullet("Bullet_1", Center() + 2.0f * kDown, ENEMY)->OnBulletMainShip5Setup(0);
        Wait(1);
        // The column is walked from the bottom up, so the hits come out in the order of the
        // bullet's flight. A hit of 0 is noted too: a fourth target that was passed over would
        // leave three entries, not four.
        std::vector<int> hits;
        for (const Ref<Target>& target : column) {
            hits.insert(hits.end(), target->hits.begin(), target->hits.end());
            Destroy(target->Self());
        }
        if (dead) {
            EXPECT_THAT(hits, ElementsAre(75, 35, 15, 0));
        } else {
            EXPECT_THAT(hits, ElementsAre(100, 50, 25, 0));
        }
        ClearBullets();
        Step(1);
    }
}

TEST_F(BulletTest, ABlastKeepsItsSideAndAReusedBulletStartsClean) {
    const Ref<Target> struck = AddTarget(Center());
    const Ref<Target> beside = AddTarget(Center() + 1.5f * kRight);
    const Ref<Bullet> bomb = AddBullet("Bullet_3", Center(), ENEMY);
    bomb->SetAoeDamage(30);
    bomb->ChaseToTarget(struck);
    Step(1);
    const Ref<Bullet> reused = AddBullet("Bullet_3", Center() + 4.0f * kLeft, MAIN_FIGHTER);
    // If the pool handed out another object, the rest would prove nothing. The same object now
    // hunts the player's side, yet the blast of its last use must count against enemies: the
    // struck target gets 100 from the strike and 30 from the blast, its neighbour just the 30.
    ASSERT_EQ(reused, bomb);
    EXPECT_FALSE(reused->IsAoeExplode);
    EXPECT_TRUE(reused->IsAffectByBorder);
    Wait(0.5f);
    EXPECT_THAT(struck->hits, ElementsAre(100, 30));
    EXPECT_THAT(beside->hits, ElementsAre(30));
}

TEST_F(BulletTest, AReusedBigBulletHasItsOwnSizeAgain) {
    // With a pool of one, the second take finds the object that was just destroyed, still scaled
    // unless reuse resets it.
    SpriteManager::Instance()->CreatePool("Bullet_7", SpriteManager::Instance()->GetBulletPrefab("Bullet_7"), 1);
    const auto big = AddBullet("Bullet_7", Center(), ENEMY).As<Bullet_7>();
    ASSERT_TRUE(big);
    const float radius = big->GetComponent<CircleCollider>()->radius;
    big->SetScaleSize(2);
    EXPECT_EQ(big->GetComponent<CircleCollider>()->radius, 2 * radius);
    big->Destroy();
    const Ref<Bullet> reused = AddBullet("Bullet_7", Center(), ENEMY);
    ASSERT_EQ(reused, big);
    EXPECT_EQ(reused->GetComponent<CircleCollider>()->radius, radius);
}

TEST_F(BulletTest, AReusedBulletForgetsWhatCodeGaveItsLastUse) {
    const Ref<Target> target = AddTarget(Center() + 2.0f * kUp);
    int impacts = 0;
    const Ref<Bullet> used = AddBullet("Bullet_3", Center(), ENEMY);
    used->IsClearBullet = true;
    used->IsDestroyImmediateByWall = false;
    // Counts into a local of the test. The reused bullet does strike, as the hit of 100 shows, so
    // a count of 0 means the callback was dropped and not that the shot missed.
    used->SetImpactCallback({&Ship(), [&] { ++impacts; }});
    used->Destroy();
    const Ref<Bullet> reused = AddBullet("Bullet_3", Center(), ENEMY);
    ASSERT_EQ(reused, used);
    EXPECT_FALSE(reused->IsClearBullet);
    EXPECT_TRUE(reused->IsDestroyImmediateByWall);
    reused->FireTowardTarget(target->Position());
    Wait(0.5f);
    EXPECT_THAT(target->hits, ElementsAre(100));
    EXPECT_EQ(impacts, 0);
}

TEST_F(BulletTest, EndsASecondAfterLeavingAndDoesNotAgeInAPause) {
    // It flies outwards for 0.9 s before the pause and 0.3 s after it, 1.2 s in all. Had the 2 s
    // of the pause counted as well, it would be gone at the first check.
    const Ref<Bullet> bullet = AddBullet("Bullet_1", Center() + 5.0f * kRight, MAIN_FIGHTER);
    bullet->FireTowardTarget(Center() + 9.0f * kRight);
    Wait(0.9f);
    Game().IsPause = true;
    Wait(2);
    EXPECT_EQ(Bullets().size(), 1U);
    Game().IsPause = false;
    Wait(0.3f);
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(BulletTest, SteeringMotionsFindTheirTarget) {
    const Ref<Target> target = AddTarget(Center() + Vec3(2, 5, 0), 0.8f);
    const std::vector<std::function<void(Bullet&)>> launches{
        [](Bullet& bullet) { bullet.ChaseToTarget(nullptr); },
        [&](Bullet& bullet) { bullet.ChaseToTarget(target); },
        [&](Bullet& bullet) { bullet.FireHalfChaseTarget(target, 120); },
        [&](Bullet& bullet) { bullet.FireMix(target->Self()); },
        [](Bullet& bullet) { bullet.OnBulletMainShip4Setup(20); },
        [](Bullet& bullet) { bullet.OnMoveRotate(kUp, 0.45f * kRight); },
    };
    for (size_t i = 0; i < launches.size(); ++i) {
        launches[i](*AddBullet("Bullet_1", Center() + kDown, ENEMY, 3));
        Wait(4);
        EXPECT_EQ(target->hits.size(), i + 1) << "motion " << i;
        // A miss is filled up with a 0 and a surplus hit is cut off, so one failing motion does
        // not spoil the count for those after it.
        target->hits.resize(i + 1);
    }
}

TEST_F(BulletTest, AHalfHomingBulletAimedAcrossStraightUpTurnsOnToItsTarget) {
    // Heading 1 degree left of straight up, target less than 1 degree right of it: the two angles are compared as
    // they stand, so the bullet is not aimed until it has turned across.
    const Ref<Target> target = AddTarget(Center() + Vec3(0.1f, 8, 0));
    const Ref<Bullet> bullet = AddBullet("Bullet_1", Center(), ENEMY, 0.5f);
    bullet->Self().SetRotation(1);
    bullet->FireHalfChaseTarget(target, 30);
    Wait(0.5f);
    // The target stands atan(0.1 / 8), about 0.716 degrees, right of straight up, so a finished
    // turn reads about -0.72. DeltaAngle also copes with the same rotation held as 359.28.
    EXPECT_LE(DeltaAngle(0, bullet->Self().Rotation()), 0.01f) << bullet->Self().Rotation();
    EXPECT_GE(DeltaAngle(0, bullet->Self().Rotation()), -0.72f) << bullet->Self().Rotation();
}

TEST_F(BulletTest, ABouncingBulletComesBackAndSpiralsIn) {
    const Vec3 start = Center() + kUp;
    const Ref<Bullet> bullet = AddBullet("Bullet_1", start, ENEMY, 16);
    bullet->FireBouncingType(start + kUp, Center(), 0);
    // Thirty frames are half a second, and 16 * 0.5 gives the 8 units of climb. The tolerance of
    // 0.3 is a little more than the 0.27 units flown in one frame.
    Step(30);
    EXPECT_NEAR(bullet->Position().y, start.y + 8, 0.3f);
    Wait(1);
    EXPECT_LT(Distance(bullet->Position(), Center()), 0.7f);
    Wait(0.8f);
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(BulletTest, EveryKindOfShellBurstsAndEnds) {
    const auto info = std::make_shared<BulletInfo>();
    for (const auto type : {BulletExplodeType::CircleExplode, BulletExplodeType::RandomExplode,
                            BulletExplodeType::SpiralMultiExplode, BulletExplodeType::PaintExplode}) {
        // All kinds get the same settings, so one loop body serves them. The picture has ten stars
        // to match the ten fragments asked for, and a count of exactly 10 also shows that the
        // shell itself is gone.
        const Ref<BulletExplode> shell = AddBullet("BulletExplode", Center(), MAIN_FIGHTER, 1).As<BulletExplode>();
        shell->SetBulletInfo(info);
        shell->FireTowardTarget(Center() + kUp);
        shell->SetNewConfig(0.5f, 1, 0, 1, 0);
        shell->SetupSpiralMultiExplode(3, -5, 0.05f);
        shell->SetupPaintData("*****\n*****");
        shell->SetupBulletExplode(10, type, "Bullet_5", "bullet_14", 0.1f, true);
        Wait(0.8f);
        EXPECT_EQ(Bullets().size(), 10U) << EnumName(type);
        for (const Ref<Bullet>& fragment : Bullets()) EXPECT_EQ(fragment->m_Damage, 50);
        ClearBullets();
    }
}

TEST_F(BulletTest, ACarrierShedsItsSpiralAndEnds) {
    // The carrier's fragments come from pools that have to exist first; releasing Bullet_1 further
    // down takes them away again.
    Game().InitBulletByEnemyID(120, 1);
    const Ref<Bullet> carrier = AddBullet("Bullet_8", Center(), MAIN_FIGHTER, 1);
    carrier->SetBulletInfo(std::make_shared<BulletInfo>());
    carrier->FireTowardTarget(Center() + kUp);
    Wait(1.5f);
    EXPECT_FALSE(carrier->Self().IsActive());
    EXPECT_EQ(Bullets().size(), 16U);

    // Without fragments to shed it ends at its countdown, however many waves it was to fire.
    ClearBullets();
    SpriteManager::Instance()->ReleasePools("Bullet_1");
    const Ref<Bullet> dry = AddBullet("Bullet_8", Center(), MAIN_FIGHTER, 1);
    const Json waves = Json::parse(R"({"_totalWay": 4})");
    Fields::LoadInto(*dry, DataNode(&waves), "case", "Bullet_8");
    dry->SetBulletInfo(std::make_shared<BulletInfo>());
    dry->FireTowardTarget(Center() + kUp);
    Wait(0.77f);
    EXPECT_FALSE(dry->Self().IsActive());
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(BulletTest, AStraightBulletDriftsTowardsItsTargetX) {
    const Ref<Bullet> bullet = AddBullet("Bullet_1", Center(), ENEMY, 2);
    bullet->FireTowardTarget(Center() + kUp);
    bullet->SetTargetX(-3);
    Wait(1);
    EXPECT_LT(bullet->Position().x, -0.5f);
}

TEST_F(BulletTest, TheRingAndTheBombClearEnemyFireAndHurtEnemies) {
    const Ref<Target> target = AddTarget(Ship().Position() + 5.0f * kUp);
    // With speed 0 it stays where it is, so its end comes from the ring and not from its own
    // flight.
    const Ref<Bullet> near = AddBullet("Bullet_1", Ship().Position() + 3.0f * kRight, MAIN_FIGHTER, 0);
    Ship().m_CorePart->ActiveClearBullet(false);
    Wait(1);
    EXPECT_FALSE(near->Self().IsActive());
    EXPECT_THAT(target->hits, ElementsAre(100));

    ClearBullets();
    AddBullet("Bullet_1", Center() + Vec3(5, 9, 0), MAIN_FIGHTER, 0);
    Ship().ActiveSuperBoom();
    Wait(1.5f);
    EXPECT_THAT(Bullets(), IsEmpty());
    EXPECT_THAT(target->hits, ElementsAre(100, Ship().GetSuperBoomDamage()));
    EXPECT_FALSE(Scenes::Find("SuperBoom"));
}

TEST_F(BulletTest, ALaserHurtsOnceItIsWideAndNeverInAPause) {
    const auto laser = Template::Get("EnemyLaserZone").Instantiate<LaserTakeDamage>();
    laser->SetPosition(Ship().Position() + 5.0f * kUp);
    laser->_DamagePercent = 50;
    // Half of 7 is 3.5, cut to 3 for each hit. The first 0.4 s do no harm and the paused second
    // does none either; then four frames take 3 each, 12 in all.
    laser->Setup(7, 0.5f);
    laser->SetActive(true);
    laser->Fire();
    Wait(0.4f);
    Game().IsPause = true;
    Wait(1);
    EXPECT_EQ(Ship().GetHP(), Ship().GetMaxHp());
    Game().IsPause = false;
    Step(4);
    EXPECT_EQ(Ship().GetHP(), Ship().GetMaxHp() - 4 * 3);
}

}  // namespace
}  // namespace q7
