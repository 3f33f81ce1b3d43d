/*
 * Flies the real ship with its wingmen and weapons in a quiet level and checks damage, boosters,
 * super mode, cores, items and steering. What a test needs in the profile is prepared before
 * Launch, which builds the ship from it; then the ship is driven through its methods, posted input
 * or script lines. CeaseFire keeps the automatic fire out of tests that count hits or bullets.
 * Boosters, super mode and shields are states of one ship, so the order of calls within a test is
 * part of what it checks.
 */
#include <numeric>

#include "battle/items/PartItem.h"
#include "battle/spawners/EnemyOrder.h"
#include "combat/CombatTest.h"
#include "combat/beams/LaserController.h"
#include "combat/bullets/BulletInfo.h"
#include "combat/patterns/MainShipPatterns.h"
#include "combat/pets/Pet.h"
#include "combat/ship/CorePart.h"
#include "combat/subships/SubPart.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "core/assets/SpriteManager.h"
#include "core/framework/EventManager.h"
#include "data/catalogue/GameData.h"
#include "data/catalogue/PartInfo.h"
#include "enemies/Enemy.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace q7 {
namespace {

using testing::ElementsAre;

class ShipTest : public CombatTest {
protected:
    static WeaponMainPlayer& Weapon() { return *Ship().m_WeaponMainPlayer; }
    static const std::vector<Ref<Character>>& Wingmen() { return Ship().m_SubPart->GetSubFighter(); }
    static int Sum(const std::vector<int>& hits) { return std::accumulate(hits.begin(), hits.end(), 0); }

    static void UnlockEverything() {
        for (int id = 1; id <= 5; ++id) {
            Profile().UnlockMainShip(id);
            Profile().UnlockSubShip(id);
            if (id <= 3) Profile().UnlockCorePower(id);
        }
        for (const SkillInfo& skill : Catalogue().GetListSkillInfo()) Profile().UnlockSkill(skill.id);
    }

    /// What seven coins dropped onto the ship pay.
    int GoldFromSevenCoins() {
        const int gold = Profile().GetGold();
        Game().DropGold(7, Ship().Position(), kDown);
        Step(5);
        return Profile().GetGold() - gold;
    }
};

TEST_F(ShipTest, EveryShipAndWingmanDealsDamageAndGrowsWithItsLevel) {
    for (int id = 1; id <= 5; ++id) {
        std::vector<int> shipDamage;
        std::vector<int> wingDamage;
        for (const int level : {1, 60}) {
            Launch(id, id, 1, level);
            const Ref<Target> target = AddTarget(Ship().Position() + 5.0f * kUp, 3);
            // The wingmen are measured first, alone, while the ship holds its fire. CeaseFire then
            // silences them and clears the air, and with the old hits dropped the ship's weapon
            // fires by itself. The sums are divided by their 6 and 4 seconds, so the bounds below
            // are damage per second.
            Ship().IsHoldingFire = true;
            Wait(6);
            wingDamage.push_back(Sum(target->hits) / 6);
            CeaseFire();
            target->hits.clear();
            Ship().IsHoldingFire = false;
            Weapon().ResumeFire();
            Wait(4);
            shipDamage.push_back(Sum(target->hits) / 4);
        }
        SCOPED_TRACE(id);
        EXPECT_GT(shipDamage[0], 200);
        EXPECT_GT(shipDamage[1], 8 * shipDamage[0]);
        EXPECT_GT(wingDamage[0], 40);
        EXPECT_GT(wingDamage[1], 6 * wingDamage[0]);
    }
}

TEST_F(ShipTest, AWeaponsDamageAndCountFollowItsOwner) {
    Launch();
    CeaseFire();
    Ship().SetBooster(5);
    // A copy, so that the weapon's own record stays as it is. Each part below keeps a pointer to
    // it and has to be destroyed before the copy goes out of scope.
    PartInfo record = *Weapon().m_PartInfo;
    record.damage = 100;
    record.increaseDamage = -1;
    record.bulletAmount = 2;
    record.bulletIncreaseAmount = 1.5f;
    struct Case {
        Ref<Character> owner;
        int level;
        /// Before the owner's strength and modifiers.
        int damage;
        int count;
    };
    const Ref<Character> ship = &Ship();
    const Ref<Character> wingman = Wingmen().front();
    const Ref<Character> enemy = AddTarget(Center());
    // The ship's weapon loses at most 25 with its levels; a wingman counts half the ship's boosters.
    for (const auto& [owner, level, damage, count] :
         {Case{ship, 10, 91, 7}, Case{ship, 60, 75, 7}, Case{wingman, 60, 41, 4}, Case{enemy, 60, 41, 90}}) {
        // At level 10 the damage is 100 - 9 = 91. At level 60 it would be 41, which the wingman
        // and the enemy get, while the ship stops at 75. The counts start from 2: five boosters
        // add 5 for the ship and 2 for the wingman, and an enemy gains 1.5 for each of 59 levels,
        // 90.5 cut to 90.
        const Ref<MainPart> part = SceneObject::Create("Gun")->AddComponent<MainPart>();
        part->init(record.id, level, 1, 0, 0, owner, true);
        part->m_PartInfo = &record;
        const int strength = owner == enemy ? 100 : owner->GetBaseDamage();
        EXPECT_EQ(part->GetDamage(), owner->CountDamage(damage * strength / 100)) << level;
        EXPECT_EQ(part->GetBulletAmount(), count) << level;
        Destroy(part->Self());
    }

    BulletInfo info;
    info.init("Bullet_1", "", 1, 1, 1, 0, 0, 250, 0);
    info.SetDivideDamage(true);
    // One percent of 250 is 2.5, cut to 2.
    EXPECT_EQ(info.GetDamage(), 2) << "a share of 1 percent";
}

TEST_F(ShipTest, TouchFliesAheadOfTheFingerAtOnceAndLiftingSlowsTime) {
    Profile().SetControlMode(ControlMode::TOUCH);
    Launch();
    // One unit below the ship and 5 pixels aside. The ship keeps one unit above the finger, so it
    // has to move by those 5 pixels alone, and within a single frame.
    const Vec2 finger = Camera::WorldToScreen(Ship().Position() + kDown) + Vec2(5, 0);
    Input::Post({InputEvent::Kind::Down, finger});
    Step(1);
    EXPECT_NEAR(Distance(Ship().Position(), Camera::ScreenToWorld(finger) + kUp), 0, 1e-3f);
    // At 100 pixels to the unit this point lies 7.6 units right of the centre and 5.4 above it.
    // With the unit above the finger the height is 6.4, while the x is held at 5.4.
    Input::Post({InputEvent::Kind::Move, {1300, 1500}});
    Wait(0.5f);
    EXPECT_NEAR(Distance(Ship().Position(), Center() + Vec3(5.4f, 6.4f, 0)), 0, 1e-3f);
    Input::Post({InputEvent::Kind::Up, finger});
    Step(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

TEST_F(ShipTest, DragKeepsTheOffsetAndTheSkillButtonDelaysSlowMode) {
    Profile().SetControlMode(ControlMode::DRAG);
    Launch();
    const Vec3 start = Ship().Position();
    Play("down 500 1000");
    // Script lines count y from the top and posted events from the bottom, so 1000 in a view 1920
    // high is 920 here. The finger thus moves 50 pixels to the right and not at all upwards, which
    // is the half unit expected.
    Input::Post({InputEvent::Kind::Move, {550, 920}});
    Step(1);
    EXPECT_NEAR(Distance(Ship().Position(), start + 0.5f * kRight), 0, 1e-3f);
    Game().ActiveSkill();
    Play("up\nwait 1.8");
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

TEST_F(ShipTest, AFingerLiftedBehindAPauseLetsGoOfTheShip) {
    Profile().SetControlMode(ControlMode::TOUCH);
    Launch();
    Play("down 540 1500\nwait 0.5\nback\nwait 0.5\nup");
    // Taken while the game is still paused. If the lift during the pause were lost, the ship would
    // fly on towards the old finger after the resume. The later tap on a button must not steer it
    // either.
    const Vec3 place = Ship().Position();
    Play("tap Resume\nwait 1");
    EXPECT_FALSE(Game().IsPause);
    EXPECT_EQ(Ship().Position(), place);
    Play("tap Skill\nwait 0.5");
    EXPECT_EQ(Ship().Position(), place);
}

TEST_F(ShipTest, RammingKillsAnEnemyOnceAndABossBodyKillsTheShip) {
    Launch();
    CeaseFire();
    const auto turret =
        SpawnEnemy({.pool = "Enemy118", .id = 118, .level = 1, .position = Ship().Position()}).As<Enemy>();
    // Worked out before the frame in which the two meet, since the ship loses HP there. The second
    // contact is made by hand with the dead turret and must cost nothing more.
    const int hpAfter = Ship().GetHP() - turret->GetImpactDamage();
    Step(1);
    EXPECT_TRUE(turret->IsDead());
    Ship().OnContactEnter(*turret->m_Collider);
    EXPECT_EQ(Ship().GetHP(), hpAfter);
    const Vec2 view = Camera::Center();
    Step(3);
    EXPECT_NE(Camera::Center(), view) << "the hit shakes the camera";

    AddTarget(Ship().Position())->Self().SetTag("BossBody");
    Step(2);
    EXPECT_TRUE(Ship().IsDead());
}

TEST_F(ShipTest, TheCoresSkillsTurnSomeHitsIntoARingOrAShield) {
    UnlockEverything();
    for (const int core : {2, 3}) {
        Launch(1, 1, core);
        CeaseFire();
        Wait(1);
        int hits = 0;
        // A skill answers just some hits, so the ship is hit until its HP no longer equals the
        // maximum less the hits, which is when one was turned aside. The cap of 200 ends the loop
        // if none is, and the checks below then fail.
        while (hits < 200 && Ship().GetHP() == Ship().GetMaxHp() - hits) {
            Ship().OnHit(1, kZero);
            ++hits;
        }
        EXPECT_EQ(Bullets().size(), core == 2 ? 12U : 0U);
        EXPECT_EQ(Ship().m_CorePart->IsBlocking(), core == 3);
    }
}

TEST_F(ShipTest, PreBoostersGiveHpBoosterLevelsAndDoubleGold) {
    Play("open MAP_DETAILS\nwait 0.5\ntap Slot1\ntap Slot2\ntap Slot4\ntap Play\nuntil scene Level_Scene\nwait 1");
    EXPECT_EQ(Ship().GetCurrentBooster(), 3);
    EXPECT_GT(Ship().GetMaxHp(), Ship().GetHPs());
    EXPECT_EQ(Ship().GetHP(), Ship().GetMaxHp());
    EXPECT_EQ(GoldFromSevenCoins(), 14);
}

TEST_F(ShipTest, APartItemSwapsItsPartAndTheProfilesChoice) {
    UnlockEverything();
    Profile().GetMachinePartById(3, PartType::MAIN)->level = 15;
    Launch();
    for (const PartType type : {PartType::MAIN, PartType::SUB, PartType::COREPOWER}) {
        // The item is dropped onto the ship and picked up within three frames. The profile has to
        // change along with the ship, since a later Launch builds the ship from it.
        const auto item = SpriteManager::Instance()->SpawnPool<PartItem>("PartItem");
        item->SetPart(3, type);
        item->SetPosition(Ship().Position());
        item->StartCharge(kUp);
        Step(3);
        EXPECT_EQ(Ship().GetCurrentUsingID(type), 3);
        EXPECT_EQ(Profile().GetUsingPartID(type), 3);
        if (type != PartType::MAIN) continue;
        // The weapon configured its bullets before it took the new ship's colour.
        EXPECT_EQ(Weapon().m_BulletExplosionColor, BulletExplosionColor::YELLOW);
        EXPECT_EQ(Weapon().m_BulletInfo->explosionColor, BulletExplosionColor::BLUE);
    }
    EXPECT_TRUE(Weapon().IsLaserOn);
    EXPECT_TRUE(Ship().m_CorePart->IsBlocking()) << "a new core fires at once";
}

TEST_F(ShipTest, ScriptedSkillsAndBoostersGoThroughThePickUp) {
    Play("give skill 1 5");
    EXPECT_EQ(Profile().GetSkillByID(1)->level, 5);
    Launch();
    Play("drop super\nwait 0.2");
    // Super mode reads as booster 7, while the level from before is kept apart for its end.
    EXPECT_EQ(Ship().GetCurrentBooster(), 7);
    const Ref<SceneObject> wings = Ship().Self().Find("Wing_1");
    ASSERT_TRUE(wings);
    EXPECT_TRUE(wings->IsActive());
    Play("drop booster\nwait 0.2");
    EXPECT_EQ(Ship().GetPreviousBooster(), 1) << "a booster in super mode raises the kept level";
}

TEST_F(ShipTest, APermanentDoubleGoldDoublesEveryPickUp) {
    Profile().SetDoubleGoldEver(1);
    Launch();
    EXPECT_EQ(GoldFromSevenCoins(), 14);
}

TEST_F(ShipTest, AReviveEndsSuperFire) {
    Launch();
    const float reload = Weapon().GetReloadTime();
    Ship().TransformToSuper();
    ASSERT_EQ(Weapon().GetReloadTime(), reload / 2);
    Ship().Revive();
    EXPECT_FALSE(Weapon().IsSuper);
    EXPECT_EQ(Weapon().GetReloadTime(), reload);
}

TEST_F(ShipTest, TheBeamDealsTheWholeDamageWhileTheLastShipsConeStillSharesItOut) {
    UnlockEverything();
    Launch();
    const Ref<Target> target = AddTarget(Ship().Position() + 3.0f * kUp);
    Ship().OnChangeMainPart(2);
    CeaseFire();
    Weapon().Fire();
    // The cone still running sets the division on the bullet info that the new weapon uses. The
    // frame lets it do so before the beam fires, whose single hit must carry the undivided damage.
    Ship().OnChangeMainPart(3);
    Step(1);
    ASSERT_TRUE(Weapon().m_BulletInfo->isDivideDamage) << "the cone goes on after the change";
    target->hits.clear();
    Weapon().Fire();
    EXPECT_THAT(target->hits, ElementsAre(Weapon().GetDamage()));
}

TEST_F(ShipTest, TheBeamTakesItsMilestonesTextureUpToTheFifthAndGlowsInItsColour) {
    for (const auto& [level, texture] : {std::pair{1, "laser_1"}, {40, "laser_5"}, {60, "laser_5"}}) {
        Launch(3, 1, 1, level);
        const LaserController& beam = *Weapon().Self().Find("Beam")->GetComponent<LaserController>();
        EXPECT_EQ(beam.m_LineRenderer->sprite.Name(), texture) << "level " << level;
        const Ref<SceneObject> glow = beam.m_LaserHitPoints.front()->Self().Find("Glow");
        EXPECT_EQ(glow->GetComponent<ParticleSystem>()->color,
                  GameData::GetBulletColor(Ship().GetCurrentPartMilestone(PartType::MAIN)))
            << "level " << level;
    }
}

TEST_F(ShipTest, OnlyTheImpactInUseIsDressedAndABeamOfNoWidthStrikesNothing) {
    Launch(3, 1, 1, 20);
    LaserController& beam = *Weapon().Self().Find("Beam")->GetComponent<LaserController>();
    ASSERT_EQ(beam.m_LaserHitPoints.size(), 3U);
    // Black marks the impacts, so one that SetupLaserImage leaves alone can be told from one it
    // dresses. At width 1.01 the third is in use and the first is not.
    for (const Ref<ParticleSystem>& look : beam.m_LaserHitPoints) look->color = kBlack;
    beam.SetSize(1.01f);
    beam.SetupLaserImage();
    const Color colour = GameData::GetBulletColor(Ship().GetCurrentPartMilestone(PartType::MAIN));
    EXPECT_EQ(beam.m_LaserHitPoints[0]->color, kBlack);
    EXPECT_NE(beam.m_LaserHitPoints[2]->color, kBlack);
    // Somewhere between white and the beam's colour.
    const Color picked = beam.m_LaserHitPoints[2]->color;
    for (const auto& [got, least] : {std::pair{picked.r, colour.r}, {picked.g, colour.g}, {picked.b, colour.b}}) {
        EXPECT_GE(got, least - 1e-4f);
        EXPECT_LE(got, 1 + 1e-4f);
    }

    // Which impact shows, by width.
    for (const auto& [width, shown] : {std::pair{0.0f, -1}, {1.0f, 0}, {1.01f, 2}, {0.0f, -1}}) {
        // A width of exactly 1 still shows the first impact, 1.01 already the third. No index
        // equals -1, so at width 0 all three must be off; the last row checks that a shown one is
        // switched off again.
        beam.SetSize(width);
        for (int look = 0; look < 3; ++look) {
            EXPECT_EQ(beam.m_LaserHitPoints[look]->Self().IsActiveSelf(), look == shown) << width << " " << look;
        }
    }
}

TEST_F(ShipTest, BoostersSuperModeAndHits) {
    Launch();
    const int power = Ship().GetBaseDamage();
    const float reload = Weapon().GetReloadTime();
    EXPECT_EQ(Weapon().GetBulletAmount(), 2);
    Ship().SetBooster(3);
    // Each booster adds 4 percent: three make 112, and super mode, which counts as seven, 128.
    EXPECT_EQ(Ship().GetBaseDamage(), power * 112 / 100);

    Ship().TransformToSuper();
    EXPECT_EQ(Ship().GetBaseDamage(), power * 128 / 100);
    EXPECT_EQ(Weapon().GetBulletAmount(), 6);
    EXPECT_EQ(Weapon().GetReloadTime(), reload / 2);
    // A booster taken in super mode raises the kept level from 3 to 4, which shows once the mode
    // has run out, within 5.1 s.
    Ship().TransformToNextBooster();
    Wait(5.1f);
    EXPECT_EQ(Ship().GetCurrentBooster(), 4);

    Ship().TransformToSuper();
    // The first hit ends super mode and leaves the level at 4; the second, without that cover,
    // lowers it to 3. Both cost their 10 HP.
    Ship().OnHit(10, kZero);
    EXPECT_EQ(Ship().m_Image->GetImageObj()->Flash(), 0) << "the ship does not flash when hit";
    EXPECT_EQ(Ship().GetCurrentBooster(), 4);
    EXPECT_EQ(Weapon().GetReloadTime(), reload);
    Ship().OnHit(10, kZero);
    EXPECT_EQ(Ship().GetCurrentBooster(), 3);
    EXPECT_NEAR(Ship().GetHP(), Ship().GetMaxHp() - 20, 1);

    Ship().SetHp(1);
    for (int i = 0; i < 3; ++i) Ship().TransformToNextBooster();
    EXPECT_EQ(Ship().GetHP(), 1);
}

TEST_F(ShipTest, SpecialStrengthByLevel) {
    const auto strengths = [](MainShipPattern&& pattern) {
        std::vector<int> percents;
        for (int level = 1; level <= 6; ++level) {
            pattern.SetSpecialShootLevel(level);
            percents.push_back(pattern.GetSpecialShootPerDamage());
        }
        return percents;
    };
    EXPECT_THAT(strengths(SPMainShipShoot1()), ElementsAre(50, 64, 78, 92, 106, 120));
    // Even steps of 20 from 150 would give 210 at level 4. The 209 is the value that comes out,
    // and it is pinned as such.
    EXPECT_THAT(strengths(SPMainShipShoot3()), ElementsAre(150, 170, 190, 209, 230, 250));
    EXPECT_THAT(strengths(SPMainShip5Shoot()), ElementsAre(100, 110, 120, 130, 140, 150));
}

TEST_F(ShipTest, SpecialsSurviveOverlappingShotsAndChangesOfShip) {
    UnlockEverything();
    Launch();
    struct Special {
        int ship;
        std::string bullet;
        int count, percent;
    };
    for (const Special& special :
         {Special{1, "Bullet_9", 6, 50}, Special{4, "Bullet_11", 2, 500}, Special{2, "Bullet_10", 12, 50},
          Special{5, "Bullet_10", 10, 100}, Special{4, "Bullet_11", 2, 500}}) {
        Ship().OnChangeMainPart(special.ship);
        CeaseFire();
        // A cooldown of 0 makes the special due at once. The second Fire overlaps the first, and
        // the number of bullets must still come out as listed.
        Weapon().m_MainWeaponSkillCooldown.m_CurrentCooldownTime = 0;
        Weapon().Fire();
        Weapon().Fire();
        Step(12);
        std::vector<int> damages;
        for (const Ref<Bullet>& bullet : Bullets()) {
            // Ordinary shots may fly as well, so the special's are picked by the start of their
            // name. A name such as Bullet_1 would also match Bullet_10 and Bullet_11.
            if (bullet->Self().Name().starts_with(special.bullet)) damages.push_back(bullet->m_Damage);
        }
        EXPECT_EQ(damages, std::vector(special.count, Weapon().GetDamage() * special.percent / 100)) << special.ship;
    }
}

TEST_F(ShipTest, TheSkillsClockRunsWheneverItsWeaponDoesEvenInAPauseOrWithFireHeld) {
    UnlockEverything();
    Launch();
    MainWeaponSkillCooldown& skill = Weapon().m_MainWeaponSkillCooldown;
    ASSERT_TRUE(skill.IsHasActiveSkill);
    for (const bool paused : {true, false}) {
        CeaseFire();
        Game().IsPause = paused;
        // One second brings 1.5 down to 0.5, with or without a pause and though fire is held, and
        // by then the state has moved on to CHARGE. The tolerance is a little over one frame.
        skill.m_CurrentCooldownTime = 1.5f;
        skill.m_SkillState = SkillState::COOLDOWN;
        Wait(1);
        EXPECT_NEAR(skill.m_CurrentCooldownTime, 0.5f, 0.02f) << paused;
        EXPECT_EQ(skill.m_SkillState, SkillState::CHARGE) << paused;
    }
    Game().IsPause = false;
}

TEST_F(ShipTest, ChainLightningHalvesAtEachLeap) {
    UnlockEverything();
    Launch(1, 3);
    CeaseFire();
    std::vector<Ref<Target>> chain;
    for (int i = 0; i < 4; ++i) {
        chain.push_back(AddTarget(Center() + static_cast<float>(i) * kRight));
        chain.back()->m_HP = 10 + i;
    }
    MainPart& coil = *Wingmen().front()->m_MainParts.front();
    coil.Fire();
    const int damage = coil.GetDamage();
    // The lightning makes two leaps: with 40 at the first target the next two would take 20 and
    // 10, and the fourth, though just as near to the third, takes nothing.
    EXPECT_THAT((std::vector{Sum(chain[0]->hits), Sum(chain[1]->hits), Sum(chain[2]->hits), Sum(chain[3]->hits)}),
                ElementsAre(damage, damage / 2, damage / 4, 0));
}

TEST_F(ShipTest, WingmenGetTheirCardOnceAndMayLeaveWhileTheirBulletsFly) {
    UnlockEverything();
    Profile().UnlockCard(Fighter::kSubDamageCard, 1);
    // Cut to a whole number, as the wingmen hold it. Were it 0, a bonus given twice would look the
    // same as one given once, hence the assertion.
    const float bonus = std::trunc(Profile().GetTotalValueByCardID(Fighter::kSubDamageCard));
    ASSERT_GT(bonus, 0);
    Launch(1, 2);
    EXPECT_EQ(Wingmen().front()->m_IncreaseDamage, bonus);
    const Ref<Target> target = AddTarget(Center() + 5.0f * kUp, 2);
    Wait(0.4f);
    Ship().OnChangeSubPart(5);
    EXPECT_EQ(Wingmen().front()->m_IncreaseDamage, bonus);
    Wait(3.5f);
    EXPECT_NEAR(Distance(Wingmen().front()->Position(), Ship().Position() + Vec3(-1.5f, -0.5f, 0)), 0, 1e-3f);

    // The new wingman's laser has to be on, or a pause without hits would prove nothing. Bullets
    // still in flight and the old hits are cleared for the same reason.
    ASSERT_TRUE(Scenes::Find("Sub 0")->Find("Laser")->IsActive());
    ClearBullets();
    Game().IsPause = true;
    target->hits.clear();
    Step(10);
    EXPECT_THAT(target->hits, testing::IsEmpty());
}

TEST_F(ShipTest, TheLancersBeamSparksWhereItStrikes) {
    Launch(1, 5);
    const Ref<Target> target = AddTarget(Center() + 5.0f * kUp, 2);
    const Ref<SceneObject> wingman = Scenes::Find("Sub 0");
    ASSERT_TRUE(WaitUntil([&] { return wingman->Find("Laser")->IsActive(); }, 4));
    Step(2);
    const Ref<SceneObject> impact = wingman->Find("Impact");
    ASSERT_TRUE(impact->IsActive());
    EXPECT_GT(impact->Position().y, wingman->Position().y);
    EXPECT_LT(impact->Position().y, target->Position().y) << "on the near side of the target";

    target->Self().SetActive(false);
    Step(2);
    EXPECT_FALSE(impact->IsActive()) << "nothing in the way";
}

TEST_F(ShipTest, HealingEndsTheDangerTimeButRaisesNoDead) {
    Launch();
    int warnings = 0;
    EventManager::StartListening("ActiveDangerousTime", {&Ship(), [&] { ++warnings; }});
    EventManager::StartListening("DeactiveDangerousTime", {&Ship(), [&] { --warnings; }});
    // Leaves a quarter of the hull, which starts the danger time. One event adds and the other
    // takes away, so a count of 1 after the second hit shows that it did not start again.
    Ship().OnHit(Ship().GetMaxHp() * 3 / 4, kZero);
    Ship().OnHit(1, kZero);
    EXPECT_EQ(warnings, 1);
    const int hurt = Ship().GetHP();
    // The second call comes at once and must heal nothing: the HP rises by 25 percent a single
    // time, to about half, which ends the danger time.
    Game().ActiveSkill();
    Game().ActiveSkill();
    EXPECT_EQ(Ship().GetHP(), hurt + Ship().GetMaxHp() * 25 / 100);
    EXPECT_EQ(warnings, 0);

    Ship().OnHit(Ship().GetMaxHp(), kZero);
    Ship().ActiveCorePower(false, false);
    EXPECT_TRUE(Ship().IsDead());
}

TEST_F(ShipTest, TheDangerTimeCountsWholePercents) {
    Launch();
    int warnings = 0;
    EventManager::StartListening("ActiveDangerousTime", {&Ship(), [&] { ++warnings; }});
    EventManager::StartListening("DeactiveDangerousTime", {&Ship(), [&] { --warnings; }});
    const int max = Ship().GetMaxHp();
    // The highest HP below 31 percent and the lowest at or above it. With a hull of 1000 these are
    // 30999 / 100 = 309 and 31099 / 100 = 310: 30.9 percent still counts as danger, 31 does not.
    const int nearly31 = (31 * max - 1) / 100;
    const int just31 = (31 * max + 99) / 100;
    ASSERT_GT(nearly31 * 100, 30 * max) << "a hull too small to tell the two apart";
    Ship().OnHit(max - nearly31, kZero);
    ASSERT_EQ(Ship().GetHP(), nearly31);
    EXPECT_EQ(warnings, 1) << "30.9 % is 30 %";
    Ship().UpdatePlayerUIHPBar();
    EXPECT_EQ(warnings, 1);
    Ship().SetHp(just31);
    Ship().UpdatePlayerUIHPBar();
    EXPECT_EQ(warnings, 0);
}

TEST_F(ShipTest, AStartSuperTimeCardRunsOutLikeSuperMode) {
    Launch();
    Loadout loadout;
    loadout.m_MachineParts = {Profile().GetMainShips(), Profile().GetSubShips(), Profile().GetCorePowers()};
    loadout.m_Cards = {Card{.id = Fighter::kStartSuperTimeCard, .currentValue = 2}};
    // The card starts the super clock alone, without booster 7, faster fire or wings. When the
    // clock runs out the kept level comes back all the same, and the booster gained in between is
    // lost.
    Ship().InitData(loadout, ControlMode::TOUCH);
    Ship().InitFighterPower();
    EXPECT_FLOAT_EQ(Ship().GetSuperTime(), 2);
    EXPECT_EQ(Ship().GetCurrentBooster(), 0);
    EXPECT_FALSE(Weapon().IsSuper);
    Step(1);
    const Ref<SceneObject> wings = Ship().Self().Find("Wing_1");
    ASSERT_TRUE(wings);
    EXPECT_FALSE(wings->IsActive());

    Ship().TransformToNextBooster();
    EXPECT_EQ(Ship().GetCurrentBooster(), 1);
    Wait(2.1f);
    EXPECT_EQ(Ship().GetSuperTime(), 0);
    EXPECT_EQ(Ship().GetCurrentBooster(), 0) << "the end of super mode restores the kept level";
}

TEST_F(ShipTest, OneShieldRunsAtATimeAndBlocksEverything) {
    Launch(1, 1, 3);
    Ship().SetBooster(2);
    // Puts up a shield. Until it has run out, which it has after 3.2 s, another is refused and a
    // hit costs neither HP nor a booster.
    Game().ActiveSkill();
    EXPECT_FALSE(Ship().ActiveBlueShield(5));
    Ship().OnHit(100, kZero);
    EXPECT_EQ(Ship().GetHP(), Ship().GetMaxHp());
    EXPECT_EQ(Ship().GetCurrentBooster(), 2);
    Wait(3.2f);
    EXPECT_TRUE(Ship().ActiveBlueShield(5));
}

TEST_F(ShipTest, ATrialOfACoreHeldOnlyAsPiecesFliesAtLevelOne) {
    // Pieces alone do not unlock the core, so the trial has to supply level 1. Launch is left out
    // because the level is entered through the trial mode set here.
    Profile().AddPiece(3, 5, PartType::COREPOWER);
    Profile().SetTrial(3, TRIAL_TYPE::CORE_POWER);
    Profile().SetPlayMode(PlayMode::PM_TRIAL);
    Game().ChangeScene("Level_1");
    Play("until scene Level_1\nwait 1");
    EXPECT_EQ(Ship().GetCurrentUsingID(PartType::COREPOWER), 3);
    EXPECT_EQ(Ship().GetMaxHp(), Catalogue().GetPowerInfo(1)->HP());
}

TEST_F(ShipTest, AStandalonePartIsDestroyedOnceButOnlyScoresInTheBossEvent) {
    Launch();
    const Ref<MainPart> part = SceneObject::Create("Gun")->AddComponent<MainPart>();
    part->init(1, 1, 1, 0, 0, AddTarget(Center()), true);
    int wrecked = 0;
    part->onDestroyEvent.Add({part, [&] { ++wrecked; }});
    // It has 50 HP. In boss mode a hit of 80 is scored in full and the part can still shoot;
    // afterwards the first 80 wrecks it and the second must not report it again.
    part->ActiveStandalone(50);

    part->isBossMode = true;
    part->OnHit(80, kZero);
    EXPECT_EQ(Game().m_bossEventPointTemp, 80);
    EXPECT_TRUE(part->IsReadyToShoot());
    part->isBossMode = false;
    part->OnHit(80, kZero);
    part->OnHit(80, kZero);
    EXPECT_EQ(wrecked, 1);
    EXPECT_FALSE(part->IsReadyToShoot());
}

TEST_F(ShipTest, AHitOnAWreckStartsItsFlashWhollyWhite) {
    Launch();
    const Ref<SceneObject> gun = SceneObject::Create("Gun");
    const Ref<MainPart> part = gun->AddComponent<MainPart>();
    const Ref<SceneObject> wreck = SceneObject::Create("Wreck");
    wreck->SetParent(gun);
    // Hidden until the part is shot down. The hit of 80 against 50 HP brings it up, and from then
    // on a flash has to show on this image.
    wreck->SetActive(false);
    part->m_DeadImage = wreck->AddComponent<SpriteRenderer>();
    part->init(1, 1, 1, 0, 0, AddTarget(Center()), true);
    part->ActiveStandalone(50);
    part->OnHit(80, kZero);
    ASSERT_TRUE(wreck->IsActive());
    part->Flash();
    EXPECT_EQ(wreck->Flash(), 1);
    Wait(0.1f);
    EXPECT_EQ(wreck->Flash(), 0);
}

TEST_F(ShipTest, APetKeepsToTheShipsLeft) {
    Launch();
    const Ref<Pet1> pet = SceneObject::Create("Pet")->AddComponent<Pet1>();
    // At 20 units a second the pet has time to settle within the second, so its place can be
    // checked closely.
    pet->SetConstantSpeed(20);
    pet->Battlecry();
    Wait(1);
    EXPECT_NEAR(Distance(pet->Position(), Ship().Position() + 3.0f * kLeft), 0, 1e-3f);
    pet->ChangeState(PetChasingState::Instance());
    Wait(1);
    EXPECT_NEAR(pet->Position().y, Center().y, 1);
}

}  // namespace
}  // namespace q7
