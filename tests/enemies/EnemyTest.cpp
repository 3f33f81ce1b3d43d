/*
 * Checks single enemy behaviours by spawning one or a few enemies into the empty arena, advancing
 * time and reading their state, their bullets or the ship's health. Tests of an enemy's own
 * conduct start from Spawn, while those of a single weapon start from SpawnQuiet and call Fire by
 * hand. The arena leaves the ship's colliders off, so a test that wants it hurt must first switch
 * its main one on. Several tests remove an enemy and spawn its kind again, because the pool hands
 * back the same object and state from the first life could leak into the second.
 */
#include <gmock/gmock.h>

#include "battle/hud/HPBar.h"
#include "battle/items/Items.h"
#include "combat/beams/LaserTakeDamage.h"
#include "combat/patterns/ShootPattern.h"
#include "core/entities/CharacterStates.h"
#include "enemies/Arena.h"
#include "enemies/Enemy121.h"
#include "enemies/weapons/EnemyWeapons.h"

namespace q7 {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class Enemies : public Arena {
protected:
    /// In view, ready, and firing nothing by itself.
    Ref<Enemy> SpawnQuiet(int id, int level = 1) {
        // The camera has to stand still, or an enemy parked at height 6 would drift relative to
        // the view while the test waits.
        StopScrolling();
        const Ref<Enemy> enemy = Spawn(id, 6, level, 0);
        enemy->ChangeState(CharacterWaitState::Instance());
        // The wait state keeps the enemy in place and this flag keeps its own firing routine
        // quiet, so bullets seen later come from the weapon the test fires.
        enemy->IsHoldingFire = true;
        Step(1);
        return enemy;
    }

    static bool IsLeaving(Enemy& enemy) { return enemy.GetFSM().isInState(CharacterMoveOutState::Instance()); }
    // The order goes out through the entity manager, the way enemies receive it in play, and not
    // by calling MoveOut on each.
    static void OrderEveryoneOut() {
        Telegram order;
        order.Msg = MessageTypes::Msg_MoveOut;
        IngameEntityManager::Instance()->SendMessageToAllEnemy(order);
    }
};

TEST_F(Enemies, MediumOnesEnrageAndThenLeaveUnlessTheyAreLast) {
    const Ref<Enemy> enemy = Spawn(109);
    const Ref<Enemy> last = Spawn(109);
    last->IsLastEnemy = true;
    const float reload = enemy->m_MainParts[0]->GetReloadTime();
    // The waits bracket the change: at 14.9 s the reload time is untouched, at 15.1 s it is
    // halved. By 20.1 s the enemy is leaving and by 25.1 s it is gone, while the one marked last
    // is still there.
    Wait(14.9f);
    EXPECT_EQ(enemy->m_MainParts[0]->GetReloadTime(), reload);
    Wait(0.2f);
    EXPECT_EQ(enemy->m_MainParts[0]->GetReloadTime(), reload / 2);
    Wait(5);
    EXPECT_TRUE(IsLeaving(*enemy));
    Wait(5);
    EXPECT_TRUE(enemy->IsDeactive);
    EXPECT_FALSE(last->IsDeactive);
}

TEST_F(Enemies, HitsCountOnlyInViewAndAtFullSize) {
    // Height 14 is above the view, so the 50 points must not be taken off.
    const Ref<Enemy> above = Spawn(133, 14);
    above->OnHit(50);
    EXPECT_EQ(above->m_HP, above->m_MaxHp);

    const Ref<Enemy> zooming = Spawn(107, 6);
    // The two checks bracket the end of the zoom: after 33 steps the collider is still off, after
    // 64 it is on and the scale has reached 1.
    Step(33);
    EXPECT_FALSE(zooming->m_Collider->IsEnabled());
    Step(31);
    EXPECT_TRUE(zooming->m_Collider->IsEnabled());
    EXPECT_EQ(zooming->Self().LocalScale().x, 1);
}

TEST_F(Enemies, RammingCostsByTypeAndNothingWithoutAWeapon) {
    // Only the first entry spells out std::pair; the element type is deduced from it and the bare
    // braces convert to it.
    for (const auto& [id, damage] : {std::pair{91, 30}, {133, 60}, {109, 90}})
        EXPECT_EQ(Spawn(id)->GetImpactDamage(), damage) << id;
    const Ref<Enemy> unarmed = Spawn(103);
    unarmed->m_MainParts.clear();
    EXPECT_EQ(unarmed->GetImpactDamage(), 0);
}

TEST_F(Enemies, OnlyTheFirstOfASpawnerToDieDropsItsBooster) {
    constexpr int kSpawner = 900;
    IngameEntityManager::Instance()->RegisterDrop(kSpawner, 2);
    const Ref<Enemy> enemy = Spawn(91, 5);
    // This ties the enemy to the registered drop and must be set before it dies. A lookup that
    // gives 0 afterwards shows the entry is used up, so a second death under the same key would
    // find nothing.
    enemy->m_DropMatchID = kSpawner;
    enemy->Dead();
    EXPECT_EQ(IngameEntityManager::Instance()->GetDropID(kSpawner), 0);
    EXPECT_TRUE(Scenes::FindComponent<PowerBoosterItem>());
}

TEST_F(Enemies, RocksAndBossPartsIgnoreTheOrderToLeave) {
    // The turret is the control: its leaving proves that the order arrived, so the other two
    // staying means they ignored it.
    const Ref<Enemy> turret = Spawn(133, 5), rock = Spawn(103, 5), part = Spawn(134, 5);
    part->IsBossPart = true;
    OrderEveryoneOut();
    EXPECT_TRUE(IsLeaving(*turret));
    EXPECT_FALSE(IsLeaving(*rock) || IsLeaving(*part));
}

TEST_F(Enemies, TwoOnOneSpotStillFindAHoveringPoint) {
    const Ref<Enemy> enemy = Spawn(111, 5);
    // With the hovering point and the occupied point identical, the difference between them is a
    // zero vector, which has no direction to move along. The search must still return a point
    // close by.
    enemy->m_HoveringPosition = enemy->Position();
    EXPECT_TRUE(Near(enemy->FindOtherHoveringPosition(enemy->Position()), enemy->Position()));
}

TEST_F(Enemies, AShieldOfHalfTheHpCoversTheBody) {
    const Ref<Enemy> enemy = Spawn(125, 6);
    const Ref<WeaponEnemyShield> shield = enemy->Self().GetComponentInChildren<WeaponEnemyShield>();
    // The first hit stops one point short of half the body's health: with 1000, 499 leaves the
    // shield up and the next point, the 500th, breaks it. Only then does the body's collider come
    // on, and none of the damage has reached the body.
    shield->OnHit(enemy->m_MaxHp / 2 - 1, kZero);
    EXPECT_FALSE(enemy->m_Collider->IsEnabled());
    shield->OnHit(1, kZero);
    EXPECT_TRUE(enemy->m_Collider->IsEnabled());
    EXPECT_EQ(enemy->m_HP, enemy->m_MaxHp);
}

TEST_F(Enemies, TheFenceHurtsBetweenItsHeadsUntilOneFallsAndGivesItsBarsBack) {
    StopScrolling();
    Ship().m_Collider->SetEnabled(true);
    const Ref<Enemy119> fence = Spawn(119, 5).As<Enemy119>();
    const Vec3 ship = Ship().Position();
    // Places the heads relative to the ship and reports whether one second costs it health. Health
    // is read afresh on each call, so earlier losses do not affect the result. From -5 to -2 the
    // fence lies wholly to the left; from -3 to 3 it crosses the ship.
    const auto hurts = [&](float left, float right) {
        fence->SetHeadPoints(ship + kRight * left, ship + kRight * right);
        const int hp = Ship().m_HP;
        Wait(1);
        return Ship().m_HP < hp;
    };
    EXPECT_FALSE(hurts(-5, -2));
    EXPECT_TRUE(hurts(-3, 3));
    // Half the fence's health is enough to fell one head, after which the same span that hurt
    // before is harmless.
    fence->m_MainParts[1]->OnHit(fence->m_MaxHp / 2, kZero);
    EXPECT_FALSE(hurts(-3, 3));

    // The bar is fetched before the removal because the part lets go of it there. Afterwards the
    // bar must be inactive and the part's reference empty.
    const Ref<HPBar> bar = fence->m_MainParts[0]->m_HpBar;
    fence->Execute();
    EXPECT_FALSE(bar->Self().IsActive() || fence->m_MainParts[0]->m_HpBar);
}

TEST_F(Enemies, AnEyesBeamStartsHarmlessAndRestsDuringAPause) {
    StopScrolling();
    Ship().m_Collider->SetEnabled(true);
    const Ref<Enemy121> eye = Spawn(121, 0, 1, 0.3f).As<Enemy121>();
    eye->WakeUp();
    ASSERT_TRUE(Within(8, [&] { return !eye->IsFinishedShoot(); }));
    // The eye stops turning so that the beam holds its direction and the ship stays in it for the
    // timings below.
    eye->IsRotating = false;
    // Damage has to begin between 0.25 s and 0.45 s after the shot starts.
    Wait(0.25f);
    EXPECT_EQ(Ship().m_HP, kShipHp);
    Wait(0.2f);
    const int hp = Ship().m_HP;
    EXPECT_LT(hp, kShipHp);

    Game().IsPause = true;
    Wait(3);
    EXPECT_EQ(Ship().m_HP, hp);
    Game().IsPause = false;
    OrderEveryoneOut();
    // The order is not obeyed at once: the eye is still in its attack and starts to leave only
    // within the next 1.7 s.
    EXPECT_FALSE(IsLeaving(*eye));
    EXPECT_TRUE(Within(1.7f, [&] { return IsLeaving(*eye); }));
}

TEST_F(Enemies, AnEyeKilledWhileChargingComesBackIdle) {
    const Ref<Enemy121> eye = Spawn(121, 5).As<Enemy121>();
    // The turn rate falls from 360 as the eye charges, so a value below 20 catches it in
    // mid-charge.
    ASSERT_TRUE(Within(8, [&] { return eye->m_RotateSpeed < 20; }));
    eye->Dead();
    // The checks that follow mean something only if the pool returns the very eye that was killed,
    // hence an assertion that ends the test.
    ASSERT_EQ(Spawn(121, 5), Ref<Enemy>(eye));
    EXPECT_EQ(eye->m_RotateSpeed, 360);
    EXPECT_FALSE(Within(4, [&] { return !eye->IsFinishedShoot(); }));
}

TEST_F(Enemies, ATurretRemovedInMidBeamPutsItOut) {
    const Ref<Enemy> turret = SpawnQuiet(209);
    const Ref<LaserTakeDamage> beam = turret->Self().GetComponentInChildren<LaserTakeDamage>(true);
    turret->m_MainParts[2]->Fire();
    // The beam lights some time after Fire, and the turret must be removed while it is burning.
    ASSERT_TRUE(Within(2, [&] { return beam->Self().IsActiveSelf(); }));
    turret->Execute();
    // Asks for the beam's own flag, since the removed turret being inactive would otherwise hide a
    // beam left switched on.
    EXPECT_FALSE(beam->Self().IsActiveSelf());
}

TEST_F(Enemies, AFlyInThatEndsOnItsOwnSecondStepSettlesAsItsKindDoes) {
    StopScrolling();
    struct Case {
        int id;
        const State<Character>* settled;
        // True if the enemy is still in the appearing state after the step in which it arrives and
        // settles only in the next one, as 116 does.
        bool waitsAFrame;
    };
    for (const auto& [id, settled, waitsAFrame] :
         {Case{107, CharacterMovePathState::Instance(), false}, Case{146, CharacterHoverState::Instance(), false},
          Case{116, CharacterHoverState::Instance(), true}}) {
        SCOPED_TRACE(id);
        const Ref<Enemy> enemy = Spawn(id, 8);
        enemy->ChangeState(CharacterAppearState::Instance());
        // At a standstill just short of its point: the common step does not move it, its own braked one arrives.
        enemy->SetPosition(GameManager::CameraPosition() + enemy->m_AppearingOffsetPos + Vec3(0, 0.001f, 0));
        enemy->m_Speed = enemy->m_Acceleration = 0;
        Step(1);
        ASSERT_FALSE(enemy->IsHoldingFire);
        // The test set the speed to 0, so finding the base speed again shows that the arrival was
        // handled in this step.
        EXPECT_EQ(enemy->m_Speed, enemy->m_BaseSpeed);
        EXPECT_EQ(enemy->GetFSM().isInState(CharacterAppearState::Instance()), waitsAFrame);
        Step(1);
        EXPECT_TRUE(enemy->GetFSM().isInState(settled));
        enemy->Execute();
    }
}

TEST_F(Enemies, TheBeamTurretsGunComesRoundSlowlyAcrossAWideGap) {
    const Ref<Enemy> turret = SpawnQuiet(209);
    const Ref<SceneObject> gun = turret->Self().Find("Top");
    // Waits for the gun to finish aiming, taken as turning less than a thousandth of a degree in a
    // step. The condition advances the game itself in order to compare two angles.
    ASSERT_TRUE(Within(10, [&] {
        const float before = gun->Rotation();
        Step(1);
        return std::abs(DeltaAngle(before, gun->Rotation())) < 1e-3f;
    }));
    const float aimed = gun->Rotation();

    // A straight blend of the two half-turns, normalised: it covers less than an even share of a wide gap.
    for (const float gap : {120.0f, 30.0f}) {
        SCOPED_TRACE(gap);
        gun->SetRotation(aimed + gap);
        Step(1);
        // With a step of 1/60 s, t is 0.03. For a gap of 120 the blend turns about 3.02 degrees
        // and leaves 116.98, where an even share would turn 3.6 and leave 116.4. For 30 it leaves
        // about 29.109 against 29.1, which is why the last check needs only a margin of 0.001.
        const float t = 1.8f * Time::Delta();
        const float half = gap * kDegToRad / 2;
        const float expected = gap - kRadToDeg * (2 * std::atan(t * std::sin(half) / (1 - t + t * std::cos(half))));
        EXPECT_NEAR(DeltaAngle(aimed, gun->Rotation()), expected, 0.01f);
        EXPECT_GT(DeltaAngle(aimed, gun->Rotation()), gap * (1 - t) + 0.001f);
    }
}

TEST_F(Enemies, TheSweepingGunSwingsToBothSidesAndComesBack) {
    const Ref<MainPart> gun = SpawnQuiet(117, 200)->m_MainParts[0];
    gun->Fire();
    float least = 0, most = 0;
    // The condition returns false throughout, so this runs the full 6 s and records the extreme
    // angles on the way; the result is ignored on purpose.
    Within(6, [&] {
        const float angle = DeltaAngle(0, gun->Self().LocalRotation());
        least = std::min(least, angle);
        most = std::max(most, angle);
        return false;
    });
    EXPECT_NEAR(least, -30, 0.01f);
    EXPECT_NEAR(most, 30, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, gun->Self().LocalRotation()), 0, 0.01f);
    EXPECT_FALSE(EnemyBullets().empty());
}

TEST_F(Enemies, TheSweepingGunFiresAgainAfterADeathInMidVolley) {
    const Ref<Enemy> enemy = SpawnQuiet(117);
    const Ref<MainPart> gun = enemy->m_MainParts[0];
    gun->Fire();
    ASSERT_TRUE(Within(2, [] { return !EnemyBullets().empty(); }));
    enemy->Dead();
    // Shots from the first life would satisfy the last wait, so they are removed before the second
    // life begins.
    ClearBullets();
    ASSERT_EQ(SpawnQuiet(117), enemy);
    EXPECT_EQ(gun->Self().LocalRotation(), 0);
    gun->Fire();
    EXPECT_TRUE(Within(2, [] { return !EnemyBullets().empty(); }));
}

TEST_F(Enemies, ReusedGunshipsKeepTheirLooks) {
    // The second round gets both enemies from the pool. A half turn applied on top of the old one
    // would show as 0 instead of 180, and a scale halved again as 0.25.
    for (int life = 0; life < 2; ++life) {
        const Ref<Enemy> hanging = Spawn(122, 6);
        const Ref<Enemy> groundGun = Spawn(137, 4);
        Step(2);
        EXPECT_TRUE(hanging->IsFollowCamera);
        EXPECT_NEAR(hanging->Self().LocalRotation(), 180, 0.01f);
        EXPECT_EQ(groundGun->Self().LocalScale().x, 0.5f);
        hanging->Dead();
        groundGun->Dead();
    }
}

TEST_F(Enemies, TheFlyingTurretStaysAtTheEndOfItsPath) {
    StopScrolling();
    const Ref<Enemy> turret = Spawn(155, 9);
    // Its path lies above the view, where the top wall would remove it.
    turret->m_Collider->SetEnabled(false);
    Wait(20);
    // After 20 s the path is over; a second later the position must be exactly equal, not just
    // near.
    const Vec3 end = turret->Position();
    Wait(1);
    EXPECT_FALSE(turret->IsDeactive);
    EXPECT_EQ(turret->Position(), end);
}

TEST_F(Enemies, AFanIsCentredOnTheShipAndOnlyTheInterceptorKeepsItsFirstAim) {
    for (const auto& [id, weapon, gap, keepsAim] : {std::tuple{150, 1, 20.0f, false}, {158, 0, 15.0f, true}}) {
        SCOPED_TRACE(id);
        // Angles are measured from straight down and sorted, so index 1 is the middle bullet of
        // three. Collecting also clears the bullets, so the next call sees only what was fired
        // since.
        const auto headings = [] {
            std::vector<float> angles;
            for (const Ref<Bullet>& bullet : EnemyBullets())
                angles.push_back(DeltaAngle(180, HeadingOf(bullet->m_Direction)));
            std::ranges::sort(angles);
            ClearBullets();
            return angles;
        };
        const Ref<Enemy> enemy = SpawnQuiet(id);
        const std::vector<float> straightDown{-gap, 0, gap};
        enemy->m_MainParts[weapon]->Fire();
        EXPECT_THAT(headings(), Pointwise(FloatNear(0.1f), straightDown));

        // Moving the enemy aside in mid-volley separates the two behaviours: a weapon that aims
        // again now slants its middle bullet towards the ship, while one that keeps its first aim
        // still shoots straight down.
        enemy->Self().Translate(kRight * 3.0f);
        ASSERT_TRUE(Within(1, [] { return !EnemyBullets().empty(); }));
        EXPECT_EQ(std::abs(headings().at(1)) < 0.1f, keepsAim);
        enemy->Execute();
    }
}

TEST_F(Enemies, MissilesShareTheirWeaponsDamage) {
    const Ref<MainPart> launcher = SpawnQuiet(110)->m_MainParts[1];
    launcher->Fire();
    ASSERT_EQ(EnemyBullets().size(), 2U);
    // The pair together carries the weapon's damage once: 60 would give 30 to each missile.
    for (const Ref<Bullet>& missile : EnemyBullets()) EXPECT_EQ(missile->m_Damage, launcher->GetDamage() / 2);
}

TEST_F(Enemies, AWaveShotThatIsNotSetStaysUnfinishedAndOneWithoutBulletsEnds) {
    const Ref<Enemy> enemy = SpawnQuiet(112);
    // Speed 0 stands for a shot that is not set, which leaves weapon 0 unfinished; weapon 1 gets a
    // bullet name that yields no bullets and must report itself finished.
    enemy->m_MainParts[0]->m_BulletInfo->bulletSpeed = 0;
    enemy->m_MainParts[1]->m_BulletInfo->bulletName = "Bullet_9";
    for (const int index : {0, 1}) {
        enemy->m_MainParts[index]->Fire();
        EXPECT_EQ(enemy->m_MainParts[index]->IsFinishedShoot, index == 1) << index;
    }
    EXPECT_TRUE(EnemyBullets().empty());

    // The moth does not wait for its guns: its centre gun goes on firing.
    enemy->IsHoldingFire = false;
    enemy->ChangeState(CharacterMovePathState::Instance());
    // Weapon 0 is still unfinished here, so an enemy that waited for it would not fire and this
    // would time out.
    EXPECT_TRUE(Within(12, [] { return !EnemyBullets().empty(); }));
}

TEST_F(Enemies, AMissingWeaponIsLoggedAndTheOthersFire) {
    StopScrolling();
    const Ref<Enemy> turret = Spawn(186, 6);
    // This kind fires weapons 0 and 1 together, so dropping the last leaves index 1 without a
    // part: the error must name it and weapon 0 must still shoot.
    turret->m_MainParts.pop_back();
    Step(2);
    ExpectError("has no weapon 1");
    EXPECT_FALSE(EnemyBullets().empty());
}

}  // namespace
}  // namespace q7
