// Phases, shares and timers, with every hit dealt by hand.
#include "battle/hud/HPBar.h"
#include "bosses/BossArena.h"
#include "bosses/classic/Boss3.h"
#include "bosses/staged/Boss7.h"
#include "combat/beams/LaserTakeDamage.h"
#include "core/entities/IngameEntityManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "enemies/Enemy121.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Path.h"

namespace q7 {
namespace {

/// Timers count whole frames, and some guns wait one more.
constexpr float kFrames = 0.07f;
/// The mix of the guns' rigs, after which an animated gun reports open.
constexpr float kOpening = 0.3f;

class BossRulesTest : public BossArena {
protected:
    // The base must be set up before the level is entered, and the ship goes in unarmed so that no
    // bullet of its own disturbs the hit points and timings below.
    void SetUp() override {
        BossArena::SetUp();
        EnterUnarmed();
    }

    float Period(std::string_view gun) const { return Gun(gun).GetAttackSpeed(); }
    // Deals the difference as one hit, so hp may be negative: at 500 points, -1000 makes a hit of
    // 1500. The hull may refuse it, so callers check what became of it.
    void HitHullDownTo(int hp) const { boss->OnHit(boss->m_HP - hp, boss->Position()); }
};

TEST_F(BossRulesTest, GunsOpenInTheirOrderWithTheirShares) {
    struct Stage {
        std::initializer_list<std::string_view> kill;
        // What Targets() must print after the kills, each gun with its share. Empty means that
        // nothing is left and the boss must be dead.
        std::string_view thenTargets;
    };
    // Walks one boss through its stages. The boss must be alive before each kill, so a stage that
    // ends the fight has to come last. A list may also stop early, as for Boss2, and then the boss
    // must still be living.
    const auto check = [this](std::string_view name, int record, std::initializer_list<Stage> stages) {
        SCOPED_TRACE(name);
        Arrive(name, record);
        for (const Stage& stage : stages) {
            EXPECT_FALSE(boss->_IsDie);
            Kill(stage.kill);
            // The result can be ignored, since on a timeout the comparison below fails and prints
            // the targets actually found.
            WaitUntil([&] { return Targets() == stage.thenTargets; }, 12);
            EXPECT_EQ(Targets(), stage.thenTargets);
        }
        EXPECT_EQ(boss->_IsDie, Targets().empty());
        // Reset, Destroy and one frame clear the scene for the next Arrive; the other tests that
        // fight several bosses do the same.
        boss->Reset();
        Destroy(boss);
        Step();
    };

    check("Boss2", 2,
          {
              {{}, "Area1:8 Area2:8 Area3:8 Small1:8 Small2:8 Small3:8"},
              {{"Area1", "Area2", "Area3", "Small1", "Small2", "Small3"}, "BigSide1:30 BigSide2:30 BigCentre:50"},
          });
    check("Boss3", 3,
          {{{}, "Centre:30 Side1:40 Side2:40"}, {{"Side1", "Side2", "Centre"}, "Launcher1:30 Launcher2:30"}});
    check("Boss4", 4,
          {
              {{}, "Aimer1:15 Aimer2:15 Ring:25"},
              {{"Ring", "Aimer1", "Aimer2"}, "Flamer1:25 Flamer2:25 Core:40 Salvo1:5 Salvo2:5"},
              {{"Flamer1", "Flamer2", "Core", "Salvo1", "Salvo2"}, ""},
          });
    check("Boss5", 5,
          {
              {{"Side1", "Side2", "Side3", "Side4", "Side5"}, "Laser:50 Side6:15"},
              {{"Laser", "Side6"}, "Sweeper1:15 Sweeper2:15 Sweeper3:15 Sweeper4:15 Cross:50"},
              {{"Sweeper1", "Sweeper2", "Sweeper3", "Sweeper4", "Cross"}, ""},
          });
    check("Boss6", 6,
          {
              {{}, "Ring:25 Aimer1:20 Aimer2:20 Launcher1:15 Launcher2:15"},
              {{"Aimer1", "Aimer2", "Launcher1", "Launcher2"}, "Ring:25"},
              {{"Ring"}, "Core:30"},
              {{"Core"}, "Laser1:25 Laser2:25 Curtain1:40 Curtain2:40"},
              {{"Laser1", "Laser2", "Curtain1", "Curtain2"}, ""},
          });
    check("Boss7", 7,
          {
              {{}, "Wave1:15 Wave2:15 Spinner1:5 Spinner2:5"},
              {{"Wave1", "Spinner1", "Spinner2"}, "Wave2:15 Aimer1:10 Aimer2:10 Launcher1:10 Launcher2:10"},
          });
    // A gun inside a part is named by its path when killed, as in Cell1/Gun, but Targets() prints
    // just its own name, Gun.
    check("Boss8", 8,
          {
              {{"Launcher1", "Launcher2", "Launcher3", "Launcher4", "Launcher5", "Launcher6", "Launcher7", "Corner1",
                "Corner2", "Corner3"},
               "Gun:7 Launcher8:8 Corner4:10"},
              {{"Launcher8", "Corner4"}, "Core:20 Gun:7"},
              {{"Core", "Cell1/Gun", "Cell2/Gun", "Cell3/Gun", "Cell4/Gun", "Cell5/Gun", "Cell6/Gun"}, ""},
          });
    check("Boss9", 9,
          {
              {{"Launcher1", "Launcher2", "Launcher3"}, "Sting:40 Launcher4:15 Rotary:15 Mortar:15"},
              {{"Rotary", "Mortar"}, "Sting:40 Launcher4:15 Bay1:7"},
              {{"Sting", "Bay1"}, "Launcher4:15 Bay2:7"},
              {{"Bay2", "Bay3", "Bay4", "Launcher4"}, ""},
          });
    check("Boss10", 10,
          {
              {{}, "Jaw:25 Eye:20 Eye:20"},
              {{"Jaw", "Socket1/Eye"}, "Crown:30 Eye:20 Horn1:10 Horn4:10"},
              {{"Socket2/Eye", "Crown", "Horn1", "Horn2", "Horn3", "Horn4"}, ""},
          });
    check("BossNew1", 11,
          {
              {{"Rain1", "Rain2"}, "Bow:20"},
              {{"Bow"}, "Launcher:20 Prong1:20 Prong2:20"},
              {{"Launcher", "Prong1", "Prong2"}, ""},
          });
    check("Boss1_Mini", 21,
          {
              {{"Flank2"}, "Jaw1:20 Jaw2:20 Flank1:20 Launcher2:20"},
              {{"Jaw1", "Jaw2", "Flank1", "Launcher1", "Launcher2"}, ""},
          });
    // The nose falls before it has reported open, and the mortars must come all the same.
    check("Boss2_Mini", 22,
          {
              {{"Nose"}, "Mortar1:10 Mortar2:10 Spray:30"},
              {{"Mortar1", "Mortar2"}, "Tip1:10 Tip2:10 Spray:30"},
              {{"Tip1", "Tip2", "Spray"}, ""},
          });
}

TEST_F(BossRulesTest, TimersStartWithTheirHeadStartsAndHastenWithLosses) {
    Arrive("BossNew1", 11);
    const float rain = Period("Rain1");
    // The first wait is a fifth of the interval plus 0.2: with an interval of 4 the first shot
    // comes after 1 second.
    const float bow = 0.2f * Period("Bow") + 0.2f;
    EXPECT_NEAR(SecondsToShot("Bow"), bow, kFrames);
    // Each measurement starts where the last one ended. Rain1 is due half an interval after
    // arrival, so with 6 seconds for rain and 1 for bow, 2 remain.
    EXPECT_NEAR(SecondsToShot("Rain1"), 0.5f * rain - bow, kFrames);
    EXPECT_NEAR(SecondsToShot("Rain1"), rain, kFrames);
    Kill({"Rain2"});
    EXPECT_NEAR(SecondsToShot("Rain1"), 0.8f * rain, kFrames);
    Kill({"Rain1", "Bow"});
    // The launcher must first open, then waits its interval less a head start of 0.4: at 3 seconds
    // that makes 0.3 + 3 - 0.4 = 2.9.
    EXPECT_NEAR(SecondsToShot("Launcher"), kOpening + Period("Launcher") - 0.4f, kFrames);
}

TEST_F(BossRulesTest, AGunDestroyedWhileItOpensStaysAWreck) {
    Arrive("Boss1_Mini", 21);
    Kill({"Flank1"});
    // Longer than kOpening, so the report of the opening would have come by now; it must not
    // switch the wreck's collider back on.
    Wait(1);
    EXPECT_FALSE(Gun("Flank1").m_Collider->IsEnabled());
    EXPECT_LT(SecondsToShot("Flank2"), Period("Flank2"));
}

TEST_F(BossRulesTest, Boss1ChangesPhaseBelowThreeQuartersAndAtHalf) {
    Arrive("Boss1", 1);
    const float reload = Gun("SmallSide1").GetReloadTime();
    // Exactly three quarters is still the first phase; the change comes below it. With 1000
    // points, 750 leaves the reload alone and 501 halves it, but the big guns become targets only
    // at 500, where half itself counts.
    HitHullDownTo(boss->m_MaxHp * 3 / 4);
    EXPECT_EQ(Gun("SmallSide1").GetReloadTime(), reload);
    HitHullDownTo(boss->m_MaxHp / 2 + 1);
    EXPECT_EQ(Gun("SmallSide1").GetReloadTime(), reload / 2);
    EXPECT_EQ(Targets(), "");
    HitHullDownTo(boss->m_MaxHp / 2);
    EXPECT_EQ(Targets(), "BigCentre:30 BigSide1:10 BigSide2:10");
    EXPECT_FALSE(boss->m_Collider->IsEnabled());
}

TEST_F(BossRulesTest, Boss1SurvivesALethalHitOnItsDentedHullAndDiesOnce) {
    Arrive("Boss1", 1);
    const int killed = Profile().GetTotalKilledBoss();
    HitHullDownTo(boss->m_MaxHp * 2 / 3);
    // Far more than a lethal hit, yet the boss must survive it and die only when the guns of its
    // next phase have fallen.
    HitHullDownTo(-1000);
    EXPECT_FALSE(boss->_IsDie);
    Kill({"BigSide1", "BigCentre", "BigSide2"});
    EXPECT_TRUE(boss->_IsDie);
    // The wreck stays for about 4 seconds, still there at 3.9 and gone at 4.1, and the kill is
    // counted once.
    Wait(3.9f);
    EXPECT_TRUE(boss);
    Wait(0.2f);
    EXPECT_FALSE(boss);
    EXPECT_EQ(Profile().GetTotalKilledBoss(), killed + 1);
}

TEST_F(BossRulesTest, Boss3GoesOnAfterAQuickReloadAndAnEyeLostMidBeam) {
    Arrive("Boss3", 3);
    Kill({"Centre", "Side1", "Side2"});
    const Ref<Enemy121> eye = boss->Self().GetComponentInChildren<Enemy121>();
    // The eye must be caught while it shoots, so that it dies in the middle of a beam. The boss
    // must still get on to its missiles and back to hovering.
    ASSERT_TRUE(WaitUntil([&] { return !eye->IsFinishedShoot(); }));
    eye->Dead();
    Gun("Launcher1").ChangeReloadTime(1);
    ASSERT_TRUE(WaitUntil([this] { return IsIn<Boss3MissileState>(); }));
    EXPECT_TRUE(WaitUntil([this] { return IsIn<CharacterHoverState>(); }, 5.1f));
}

TEST_F(BossRulesTest, Boss3HastensOnlyTheSideGunsLeftAndDiesWithItsLastEye) {
    Arrive("Boss3", 3);
    const float reload = Gun("Side2").GetReloadTime();
    Kill({"Side1"});
    // Read after the gun's death, as the base for checking that the centre's loss leaves a wreck
    // alone while the living Side2 ends up with half its reload.
    const float wreck = Gun("Side1").GetReloadTime();
    Kill({"Centre"});
    EXPECT_EQ(Gun("Side1").GetReloadTime(), wreck);
    EXPECT_EQ(Gun("Side2").GetReloadTime(), reload / 2);

    Kill({"Side2", "Launcher1", "Launcher2"});
    const std::vector<Ref<Enemy121>> eyes = boss->Self().GetComponentsInChildren<Enemy121>();
    ASSERT_EQ(eyes.size(), 6U);
    for (const Ref<Enemy121>& eye : eyes) {
        EXPECT_FALSE(boss->_IsDie);
        eye->Dead();
    }
    EXPECT_TRUE(boss->_IsDie);
}

TEST_F(BossRulesTest, Boss5TransformsOnceWhateverHitsItsHull) {
    const auto pressM = [this] {
        Input::Post({.kind = InputEvent::Kind::Key, .key = Key{'m'}});
        Step(2);
    };
    Spawn("Boss5", 5);
    pressM();
    ASSERT_TRUE(IsIn<CharacterAppearState>());
    WaitUntil([this] { return IsIn<CharacterWaitState>(); });
    Kill({"Side1", "Side2", "Side3", "Side4", "Side5", "Side6", "Laser"});
    // Hits the hull on every check while it waits, so the change of stage has to happen under
    // steady fire; IsStandalone on the cross tells that it has come.
    const auto opensUnderFire = [this] {
        boss->OnHit(1, boss->Position());
        return Gun("Cross").IsStandalone;
    };
    ASSERT_TRUE(WaitUntil(opensUnderFire, 2.1f));
    EXPECT_LT(SecondsToShot("Sweeper1"), 10);
    EXPECT_TRUE(WaitUntil([this] { return Gun("Sweeper1").IsFinishedShoot; }, 5));
    Kill({"Sweeper1", "Sweeper2", "Sweeper3", "Sweeper4", "Cross"});
    pressM();
    EXPECT_TRUE(WaitUntil([this] { return !boss; }, 4.1f));
}

TEST_F(BossRulesTest, Boss6HoldsItsCurtainWhileTheLasersRun) {
    Arrive("Boss6", 6);
    Kill({"Ring", "Core", "Aimer1", "Aimer2"});
    SecondsToShot("Laser1");
    // Waiting for the end first skips a volley already under way. The next start is then a fresh
    // one, and at that moment the laser must be at rest.
    WaitUntil([this] { return Gun("Curtain1").IsFinishedShoot; });
    WaitUntil([this] { return !Gun("Curtain1").IsFinishedShoot; });
    EXPECT_TRUE(Gun("Laser1").IsFinishedShoot);
}

TEST_F(BossRulesTest, Boss7LeavesOnlyItsCoreBehindAndPaysNothing) {
    Arrive("Boss7", 7);
    const int killed = Profile().GetTotalKilledBoss();
    Kill({"Wave1"});
    EXPECT_FALSE(Gun("Launcher1").m_Collider->IsEnabled());
    Kill({"Wave2", "Aimer1", "Aimer2", "Launcher1", "Launcher2"});
    ASSERT_TRUE(WaitUntil([this] { return !boss; }));
    EXPECT_EQ(Profile().GetTotalKilledBoss(), killed);
    ASSERT_EQ(Scenes::FindComponents<Boss7_Weapon5>().size(), 1u);
    EXPECT_EQ(IngameEntityManager::Instance()->Count(IngameType::ENEMY), 1);
    EXPECT_LE(Scenes::FindComponents<HPBar>().size(), 1u);
}

TEST_F(BossRulesTest, MissingRecordsAreReportedAndTheLevelCanStillBeWon) {
    // Both lookups are dereferenced at once, so the records must exist. Giving them the id -1
    // before Arrive makes them unfindable. 154 is the core's record, so no core can follow the
    // boss, and the level must still end.
    std::ranges::find(Catalogue().m_EnemyInfoList, 154, &CharacterInfo::id)->id = -1;
    std::ranges::find(Catalogue().m_MainPartInfoList, 622, &PartInfo::id)->id = -1;
    Arrive("Boss7", 7);
    ExpectError("weapon");
    Wait(6);
    Kill({"Wave1", "Wave2", "Aimer1", "Aimer2", "Launcher1", "Launcher2"});
    Play("until won 20");
    ExpectError("no record 154");
}

TEST_F(BossRulesTest, StagedHullsIgnoreHitsThatNeedNoCollider) {
    Arrive("Boss9", 9);
    HitHullDownTo(-1);
    EXPECT_EQ(boss->m_HP, boss->m_MaxHp);
}

TEST_F(BossRulesTest, BeamsAreHarmlessDuringThePauseAndEndWithTheirGun) {
    struct Beam {
        std::string_view boss;
        int record;
        std::initializer_list<std::string_view> kill;
        std::string_view gun;
    };
    for (const Beam& beam : {
             Beam{"Boss5", 5, {"Side1", "Side2", "Side3", "Side4", "Side5", "Side6"}, "Laser"},
             Beam{"Boss6",
                  6,
                  {"Ring", "Core", "Aimer1", "Aimer2", "Launcher1", "Launcher2", "Curtain1", "Curtain2", "Laser2"},
                  "Laser1"},
             Beam{"Boss9", 9, {"Launcher1", "Launcher2", "Launcher3", "Launcher4", "Rotary"}, "Sting"},
         }) {
        SCOPED_TRACE(beam.boss);
        Arrive(beam.boss, beam.record);
        Kill(beam.kill);
        // Only a beam hurts in every one of several frames running.
        int streak = 0;
        // Moves the ship under the gun on every check and counts unbroken frames of damage. A
        // single frame without harm sets the count back to 0, so scattered bullets do not reach 8.
        const auto isBurning = [&] {
            PutShipUnder(Gun(beam.gun).Position().x);
            streak = wasShipHurt ? streak + 1 : 0;
            return streak >= 8;
        };
        ASSERT_TRUE(WaitUntil(isBurning, 30));
        GameManager::Instance()->IsPause = true;
        // Cleared before each new wait, since an old streak of 8 would carry over and count as a
        // beam still burning.
        streak = 0;
        EXPECT_FALSE(WaitUntil(isBurning, 0.3f));
        GameManager::Instance()->IsPause = false;
        Kill({beam.gun});
        streak = 0;
        EXPECT_FALSE(WaitUntil(isBurning, 1));
        boss->Reset();
        Destroy(boss);
        Step();
    }
}

TEST_F(BossRulesTest, ABossBeamKeepsTheDamageOfItsFirstFrame) {
    for (const auto& [name, record, gun] : {std::tuple{"Boss8", 8, "Core"}, {"Boss9", 9, "Sting"}}) {
        SCOPED_TRACE(name);
        Arrive(name, record);
        const int damage = Gun(gun).GetDamage();
        boss->AddIncreaseDamage(100);
        // Shows that the bonus has taken hold; without that, the beams would match the old damage
        // and prove nothing.
        ASSERT_GT(Gun(gun).GetDamage(), damage);
        Gun(gun).Fire();
        Wait(3);
        const std::vector<Ref<LaserTakeDamage>> beams = Gun(gun).Self().GetComponentsInChildren<LaserTakeDamage>(true);
        ASSERT_FALSE(beams.empty());
        for (const Ref<LaserTakeDamage>& beam : beams) {
            // The cast cuts the fraction off: 50 percent of 33 is 16.5, so the beam must carry 16.
            EXPECT_EQ(beam->_LaserDamage, static_cast<int>(beam->_DamagePercent * static_cast<float>(damage) / 100));
        }
        boss->Reset();
        Destroy(boss);
        Step();
    }
}

TEST_F(BossRulesTest, ARecycledBarIsFullOnItsNewGun) {
    Arrive("Boss1_Mini", 21);
    Gun("Jaw1").Damaged(Gun("Jaw1").m_HP / 2);
    Kill({"Jaw1", "Flank1"});
    EXPECT_EQ(Gun("Launcher1").m_HpBar->m_CurrentPercent, 100);
}

TEST_F(BossRulesTest, Boss3WithoutItsEyesRecordCanStillBeBeaten) {
    // Without the record of its eyes the boss must die with its launchers, rather than wait for
    // the loss of eyes that cannot come.
    std::ranges::find(Catalogue().m_EnemyInfoList, 121, &CharacterInfo::id)->id = -1;
    Arrive("Boss3", 3);
    ExpectError("without eyes");
    Kill({"Centre", "Side1", "Side2", "Launcher1", "Launcher2"});
    EXPECT_TRUE(boss->_IsDie);
}

TEST_F(BossRulesTest, ABossWithoutAPathHoldsItsPlaceAndFights) {
    Spawn("Boss3_Mini", 23);
    // The paths are destroyed a frame before Battlecry, after which the boss has to report their
    // lack and fight on from where it stands.
    for (const Ref<Path>& path : boss->Self().GetComponentsInChildren<Path>(true)) Destroy(path);
    Step();
    boss->IsMovePath = false;
    boss->Battlecry();
    ExpectError("no path");
    EXPECT_LT(SecondsToShot("Core", 15), 14);
    EXPECT_TRUE(IsIn<CharacterWaitState>());
}

TEST_F(BossRulesTest, Boss7sCoreReportsOpenOnce) {
    Spawn("Boss7_Gun5", 154);
    const Ref<Boss7_Weapon5> core = boss.As<Boss7_Weapon5>();
    int reports = 0;
    core->_OpenWeaponDone.Add({core, [&reports] { ++reports; }});
    Step(2);
    core->Open();
    Wait(2);
    EXPECT_EQ(reports, 1);
}

TEST_F(BossRulesTest, MiniBossRotatesWithTheIntervalOfEachStep) {
    Arrive("Boss9_Mini", 29);
    constexpr float kPrefire = 0.3f;
    // The round is measured from shot to shot: each wait belongs to a gun of the step before, and
    // the last line closes the circle at Mortar1. With an interval of 4, the first wait is 0.8 +
    // 0.3 = 1.1.
    EXPECT_NEAR(SecondsToShot("Mortar2"), 0.2f * Period("Mortar1") + kPrefire, kFrames);
    EXPECT_NEAR(SecondsToShot("Fan"), Period("Mortar1"), kFrames);
    EXPECT_NEAR(SecondsToShot("Rotary1"), Period("Fan"), kFrames);
    EXPECT_NEAR(SecondsToShot("Core"), Period("Rotary1"), kFrames);
    EXPECT_NEAR(SecondsToShot("Mortar1"), Period("Core"), kFrames);
}

TEST_F(BossRulesTest, MiniBoss7RaisesItsRackAtSeventyPercent) {
    Arrive("Boss7_Mini", 27);
    const int threshold = boss->m_MaxHp * 7 / 10;
    HitHullDownTo(threshold + 1);
    // One point above the threshold the launcher must stay silent for the full 10. With 1000
    // points that is 701, and 700 sets it off.
    EXPECT_GT(SecondsToShot("Launcher2", 10), 9.9f);
    HitHullDownTo(threshold);
    EXPECT_LT(SecondsToShot("Launcher2", 10), 9);
    EXPECT_EQ(boss->Self().Find("Rack")->LocalPosition().y, 3);
}

}  // namespace
}  // namespace q7
