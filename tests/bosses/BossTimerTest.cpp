// When each gun fires: head starts, periods, the haste that losses bring, and rotations.
#include <map>

#include "bosses/BossArena.h"
#include "combat/patterns/ShootPattern.h"
#include "data/catalogue/GameData.h"

namespace q7 {
namespace {

constexpr float kFrames = 0.07f;
/// The mix of the guns' rigs, after which an animated gun reports open.
constexpr float kOpening = 0.3f;
// No wait can be negative, so -1 marks the half of a Pace that Check leaves out.
constexpr float kUnchecked = -1;

/// In parts of the gun's own attack interval.
struct Pace {
    std::string_view gun;
    /// The wait for its first shot of the stage, to which `delay` adds seconds.
    float first = kUnchecked;
    // Plain seconds, not scaled: an interval of 5 with first 0.2 and delay 0.3 gives 5 * 0.2 + 0.3
    // = 1.3.
    float delay = 0;
    /// The wait between two shots.
    float period = 1;
};

/// What follows on the loss of some guns.
struct Stage {
    std::initializer_list<std::string_view> kill;
    std::initializer_list<Pace> paces;
};

class BossTimerTest : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        EnterUnarmed();
    }

    void Watch(std::string_view name, int record) {
        if (boss) {
            boss->Reset();
            Destroy(boss);
            Step();
        }
        Arrive(name, record);
        // The keys are raw pointers, and those of an earlier boss belong to guns that are gone by
        // now, so their entries must not be mixed up with the new guns.
        shots.clear();
        for (const Ref<MainPart>& gun : boss->m_MainParts) {
            const auto note = [this, gun] { shots[gun.Get()].push_back(Time::Now()); };
            gun->m_ShootPattern->onStartShootCallback.Add({gun, note});
        }
    }

    // Makes an empty list for a gun that has not fired. Tests that use shots.empty() to show that
    // no gun fired must therefore not call this between the clear and the check.
    std::vector<float>& Shots(std::string_view gun) { return shots[&Gun(gun)]; }
    float Period(std::string_view gun) const { return Gun(gun).GetAttackSpeed(); }

    bool AwaitShots(std::string_view gun, size_t count) {
        return WaitUntil([&] { return Shots(gun).size() >= count; }, 40);
    }

    // Checks each stage against one clock started right after its kills. The paces are taken in
    // turn, but shots are recorded all the while, so a later pace can be judged on shots that fell
    // during an earlier wait. A failed ASSERT leaves only this method, not the test that called
    // it.
    void Check(std::initializer_list<Stage> stages) {
        for (const Stage& stage : stages) {
            Kill(stage.kill);
            shots.clear();
            const float start = Time::Now();
            for (const Pace& pace : stage.paces) {
                SCOPED_TRACE(fmt::format("{} of {}", pace.gun, boss->Self().Name()));
                // A loss may come between a gun's turn and its shot, so the first wait after it says nothing.
                const size_t count = pace.period == kUnchecked ? 1 : pace.first == kUnchecked ? 3 : 2;
                // A full pace needs 2 shots, a first wait alone 1. A period alone needs 3, so that
                // the gap between the second and the third is compared and the one before it is
                // passed over.
                ASSERT_TRUE(AwaitShots(pace.gun, count));
                const std::vector<float>& times = Shots(pace.gun);
                const float interval = Period(pace.gun);
                if (pace.first != kUnchecked) {
                    EXPECT_NEAR(times[0] - start, pace.first * interval + pace.delay, kFrames);
                }
                if (pace.period != kUnchecked) {
                    EXPECT_NEAR(times[count - 1] - times[count - 2], pace.period * interval, kFrames);
                }
            }
        }
    }

    static Pace Hastened(std::string_view gun, float period) { return {.gun = gun, .period = period}; }
    static Pace First(std::string_view gun, float first, float delay = 0) { return {gun, first, delay, kUnchecked}; }

    std::map<const MainPart*, std::vector<float>> shots;
};

TEST_F(BossTimerTest, Boss1AlternatesItsSkillsInBothPhases) {
    Watch("Boss1", 1);
    const float start = Time::Now();
    ASSERT_TRUE(AwaitShots("SmallSide1", 2));
    EXPECT_NEAR(Shots("SmallSide1")[0] - start, 2, kFrames);
    EXPECT_GT(Shots("SmallSide2").at(0), Shots("SmallSide1")[0]);
    EXPECT_NEAR(Shots("SmallSide1")[1] - Shots("SmallCentre").at(0), Period("SmallCentre"), kFrames);

    // Two hits of 30 percent take the hull to 70 and then 40, below the half at which the big guns
    // take over.
    boss->OnHit(boss->m_MaxHp * 3 / 10);
    boss->OnHit(boss->m_MaxHp * 3 / 10);
    ASSERT_TRUE(AwaitShots("BigSide1", 2));
    // The lists must match exactly, without tolerance: both sides fire in the same frame every
    // time.
    EXPECT_EQ(Shots("BigSide1"), Shots("BigSide2"));
    EXPECT_NEAR(Shots("BigSide1")[1] - Shots("BigCentre").at(0), 3, kFrames);
}

TEST_F(BossTimerTest, Boss2UsesASkillEveryThreeSeconds) {
    Watch("Boss2", 2);
    Check({{{}, {First("Small1", 0, 2), First("Area1", 0, 5)}}});
    Kill({"Area1", "Area2", "Area3", "Small1", "Small2", "Small3"});
    // Check takes its start time at once, so it may begin only when the second stage is ready;
    // otherwise the change of stage would be counted into the waits of 2 and 5.
    ASSERT_TRUE(WaitUntil([this] { return Gun("BigCentre").IsStandalone; }));
    Check({{{}, {First("BigSide1", 0, 2), First("BigCentre", 0, 5)}}});
}

TEST_F(BossTimerTest, Boss4HastensItsCoreWithEveryLossAfterAFlamer) {
    // Without the salvo, which stops the other timers.
    const int salvo = Catalogue().GetEnemyInfo(4)->weapons.at(6);
    // Set before Watch, so that the change is in place when the boss is spawned; 1000 puts the
    // salvo far beyond the waits here.
    std::ranges::find(Catalogue().m_MainPartInfoList, salvo, &PartInfo::id)->attackSpeed = 1000;
    Watch("Boss4", 4);
    // The core's factors multiply: 0.6 after Flamer1, then 0.6 * 0.6 = 0.36 after Salvo2.
    Check({
        {{}, {{"Aimer1", 0.7f}, {"Ring", 0.7f}}},
        {{"Aimer1", "Aimer2"}, {Hastened("Ring", 0.5f)}},
        {{"Ring"}, {First("Flamer1", 0.3f), {"Core", 0.3f}}},
        {{"Flamer1"}, {Hastened("Core", 0.6f)}},
        {{"Salvo2"}, {Hastened("Core", 0.36f)}},
    });
}

TEST_F(BossTimerTest, Boss4StopsItsTimersForTheSalvo) {
    Watch("Boss4", 4);
    Check({{{}, {First("Salvo1", 1, 0.5f)}}});
    // From here until 0.45 after the salvo has ended, no watched gun may start a shot; the map
    // stays empty only if that holds for all of them.
    shots.clear();
    ASSERT_TRUE(WaitUntil([this] { return Gun("Salvo1").IsFinishedShoot; }));
    Wait(0.45f);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(AwaitShots("Aimer1", 1));
}

TEST_F(BossTimerTest, Boss6HastensWhatIsLeftOfAGroup) {
    Watch("Boss6", 6);
    Check({
        {{}, {{"Ring", 0.2f}, {"Aimer1", 1}, {"Launcher1", 1}}},
        {{"Ring", "Aimer2", "Launcher2"}, {{"Core", 0.3f}, Hastened("Aimer1", 0.85f), Hastened("Launcher1", 0.7f)}},
        {{"Core", "Aimer1", "Laser1", "Laser2", "Curtain2"}, {Hastened("Curtain1", 0.7f)}},
    });
}

TEST_F(BossTimerTest, Boss7HastensWhatIsLeftOfAGroup) {
    Watch("Boss7", 7);
    // Spinner1 is listed with a factor of 1 to show that the loss of Spinner2 does not hasten it.
    Check({
        {{}, {{"Wave1", 0.2f}, {"Spinner1", 1}}},
        {{"Wave1"}, {{"Aimer1", 0.5f}, {"Launcher1", 0.5f, kOpening}}},
        {{"Aimer2", "Launcher2", "Spinner2"},
         {Hastened("Aimer1", 0.9f), Hastened("Launcher1", 0.6f), Hastened("Spinner1", 1)}},
    });
}

TEST_F(BossTimerTest, Boss7sCoreFiresOnlyInReachAndTakesTurnsWithItsLowerGuns) {
    Watch("Boss7_Gun5", 154);
    // Its patrol is overruled, to keep it this far from the ship.
    float distance = 20;
    // The distance is captured by reference, so the later change to 8 takes effect on the next
    // call. The call must be repeated every frame to hold the boss against its patrol.
    const auto keepAt = [this, &distance] { boss->SetPosition(Ship().Position() + kUp * distance); };
    for (int frame = 0; frame < 300; ++frame) {
        keepAt();
        Step();
    }
    EXPECT_TRUE(shots.empty());

    distance = 8;
    const float start = Time::Now();
    ASSERT_TRUE(WaitUntil([&] {
        keepAt();
        return Shots("Ring").size() >= 2 && !Shots("Side1").empty();
    }));
    const float ring = Period("Ring");
    // These three shots are measured in the ring's interval, even the spiral's: with 2 seconds
    // they come at 1, 3 and 5. The sides go by their own interval.
    EXPECT_NEAR(Shots("Ring")[0] - start, 0.5f * ring, kFrames);
    EXPECT_NEAR(Shots("Spiral").at(0) - start, 1.5f * ring, kFrames);
    EXPECT_NEAR(Shots("Ring")[1] - start, 2.5f * ring, kFrames);
    EXPECT_NEAR(Shots("Side1")[0] - start, Period("Side1"), kFrames);
    EXPECT_EQ(Shots("Side2"), Shots("Side1"));
}

TEST_F(BossTimerTest, Boss8TakesTurnsBetweenItsCellsAndItsLaunchers) {
    Watch("Boss8", 8);
    Check({{{}, {First("Cell1/Gun", 0.1f, kOpening), {"Corner1", 0.2f, kOpening}}}});
    // Watched for the full 15: a success of WaitUntil would mean a cell and a launcher shooting at
    // once.
    EXPECT_FALSE(
        WaitUntil([this] { return !Gun("Cell1/Gun").IsFinishedShoot && !Gun("Launcher1").IsFinishedShoot; }, 15));
    Check({{{"Corner1", "Corner2", "Corner3", "Corner4"}, {First("Core", 0.2f, kOpening)}}});
}

TEST_F(BossTimerTest, Boss9HastensWhatIsLeftOfAGroup) {
    Watch("Boss9", 9);
    // The factors multiply for Launcher1: 0.8, then 0.8 * 0.7 = 0.56, so an interval of 5 shrinks
    // to 2.8.
    Check({
        {{},
         {First("Sting", 0.5f, kOpening),
          {"Launcher1", 1, kOpening + 1},
          {"Rotary", 0.2f, kOpening},
          {"Mortar", 1, kOpening + 0.5f}}},
        {{"Rotary", "Launcher2"}, {Hastened("Mortar", 0.8f), Hastened("Launcher1", 0.8f)}},
        {{"Mortar"}, {Hastened("Launcher1", 0.8f * 0.7f)}},
        // The timer does not wait for the next gun to open.
        {{"Bay1"}, {{"Bay2", 0.2f}}},
    });
}

TEST_F(BossTimerTest, Boss10WaitsTheIntervalOfTheGunItFiredLast) {
    constexpr float kPrefire = 0.3f;
    Watch("Boss10", 10);
    Check({{{}, {First("Jaw", 1, kOpening), First("Socket1/Eye", 0.2f, kOpening + kPrefire)}}});
    ASSERT_TRUE(AwaitShots("Socket2/Eye", 2) && AwaitShots("Jaw", 2));
    EXPECT_NEAR(Shots("JawWave").at(0) - Shots("Jaw")[0], Period("Jaw"), kFrames);
    EXPECT_NEAR(Shots("Jaw")[1] - Shots("JawWave")[0], Period("JawWave"), kFrames);
    // The gap between two guns of Socket2 is set by the interval of Socket1/Fan, not by one of its
    // own.
    EXPECT_NEAR(Shots("Socket2/Ring").at(0) - Shots("Socket2/Fan").at(0), Period("Socket1/Fan"), kFrames);

    Check({{{"Jaw", "Socket1/Eye"}, {First("Crown", 0.5f, kOpening), {"Horn1", 1, kOpening}}}});
    ASSERT_TRUE(AwaitShots("Socket2/Fan", 1));
    // Check emptied the lists after the kills, so an entry here would be a shot fired after the
    // losses of the jaw and the first eye.
    EXPECT_TRUE(Shots("Socket1/Fan").empty() && Shots("JawWave").empty());
}

TEST_F(BossTimerTest, BossNew1HastensOneProngWhenTheOtherFalls) {
    Watch("BossNew1", 11);
    Check({{{"Bow", "Rain1", "Rain2"}, {{"Prong1", 0.2f, kOpening}}}, {{"Prong2"}, {Hastened("Prong1", 0.8f)}}});
}

TEST_F(BossTimerTest, MiniBossesThatAreBeatenThroughTheirGuns) {
    Watch("Boss1_Mini", 21);
    Check({
        {{}, {{"Jaw1", 0.2f, 0.2f}, {"Flank1", 0.7f, kOpening}}},
        {{"Flank2"}, {{"Launcher2", 0.2f, kOpening}, Hastened("Flank1", 1)}},
    });
    Watch("Boss2_Mini", 22);
    Check({
        {{}, {{"Nose", 0.2f, kOpening}, {"Mortar1", 0.3f, kOpening}}},
        {{"Nose", "Mortar1", "Mortar2"}, {{"Tip1", 0.1f}, {"Spray", 0.5f, kOpening}}},
    });
}

TEST_F(BossTimerTest, MiniBoss7FiresItsPairOnAClockOfItsOwn) {
    constexpr float kPrefire = 0.3f;
    Watch("Boss7_Mini", 27);
    const float start = Time::Now();
    ASSERT_TRUE(AwaitShots("Ring1", 2) && AwaitShots("Inner1", 1));
    // The rings run beside the rotation of outer and inner guns. Their first shot waits a full
    // interval, with no head start, plus kPrefire.
    EXPECT_NEAR(Shots("Ring1")[0] - start, Period("Ring1") + kPrefire, kFrames);
    EXPECT_NEAR(Shots("Ring1")[1] - Shots("Ring1")[0], Period("Ring1"), kFrames);
    EXPECT_NEAR(Shots("Ring2").at(0), Shots("Ring1")[0], kFrames);
    // Its first step fires the outer guns, but waits a fifth of an inner gun's interval.
    EXPECT_NEAR(Shots("Outer1").at(0) - start, 0.2f * Period("Inner2") + kPrefire, kFrames);
    EXPECT_NEAR(Shots("Outer2").at(0), Shots("Outer1")[0], kFrames);
    EXPECT_NEAR(Shots("Inner1")[0] - Shots("Outer1")[0], Period("Outer1"), kFrames);
}

TEST_F(BossTimerTest, MiniBossesThatRotateTheirGuns) {
    struct Rotation {
        int number;
        /// The part of the first gun's interval before the first step, and the seconds on top.
        float first, delay;
        /// Indices into the parts. The first of a step gives the wait after it.
        std::vector<std::vector<size_t>> steps;
    };
    const Rotation rotations[] = {
        {3, 1, 0, {{0}, {1}, {2}}},
        {4, 1, 0, {{0, 1}, {2, 3}, {4}}},
        {5, 0.2f, 0, {{0}, {1}, {2, 3}}},
        {6, 0.2f, 0.3f, {{0, 1}, {2, 3}, {4, 5}}},
        {8, 0.2f, 0.3f, {{0}, {1}, {2}}},
        {9, 0.2f, 0.3f, {{0, 1}, {5}, {2, 3}, {4}}},
        {10, 0.2f, kOpening, {{0}, {1, 4}, {5}, {6, 7, 8, 9}, {3, 2}}},
    };
    for (const Rotation& rotation : rotations) {
        SCOPED_TRACE(rotation.number);
        Watch(fmt::format("Boss{}_Mini", rotation.number), 20 + rotation.number);
        const std::vector<Ref<MainPart>>& guns = boss->m_MainParts;
        float due = Time::Now() + rotation.first * guns[0]->GetAttackSpeed() + rotation.delay;
        // The first gun's second shot closes a full round, so by then every gun in the steps
        // should have fired; at(0) throws if one has not.
        ASSERT_TRUE(WaitUntil([&] { return shots[guns[0].Get()].size() == 2; }, 40));
        for (const std::vector<size_t>& step : rotation.steps) {
            for (const size_t gun : step) EXPECT_NEAR(shots[guns[gun].Get()].at(0), due, kFrames) << gun;
            // Counted from the shot measured, not from the one expected, so that frame errors do
            // not add up. For number 4: guns 0 and 1, then 2 and 3 after gun 0's interval, then 4
            // after gun 2's, and gun 0 again after gun 4's.
            due = shots[guns[step[0]].Get()][0] + guns[step[0]]->GetAttackSpeed();
        }
        EXPECT_NEAR(shots[guns[0].Get()][1], due, kFrames);
    }
}

}  // namespace
}  // namespace q7
