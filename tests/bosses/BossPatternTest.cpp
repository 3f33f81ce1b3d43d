#include "bosses/BossArena.h"
#include "combat/patterns/ShootPattern.h"

namespace q7 {
namespace {

class BossPatternTest : public BossArena {
protected:
    /// One shot of a lone gun with the weapon record 601 (40 bullets): how many bullets it fired, or -1 if it never ended.
    int BulletsOfOneShot(std::string_view pattern, std::string_view fields) {
        const std::string name = fmt::format("Probe{}", ++m_Probes);
        OverrideAsset("templates/" + name + ".json", fmt::format(R"({{
            "extends": "bosses/kit/BossGun", "with": {{ "pattern": "{0}", "kind": "twin", "accent": "ice" }},
            "components": {{ "{0}": {{ "m_FireRate": 0.01, {1} }} }} }})", pattern, fields));
        const Ref<MainPart> gun = Template::Get(name).Instantiate<MainPart>(boss);
        gun->init(601, 1, 1, 0, 0, boss, true);
        gun->ConfigBulletInfo();
        int bullets = 0;
        gun->m_ShootPattern->onBulletAppearCallback.Add({gun, [&bullets] { ++bullets; }});
        gun->Fire();
        const bool ended = WaitUntil([gun] { return gun->IsFinishedShoot; }, 10);
        gun->m_ShootPattern->ClearAllEvent();
        return ended ? bullets : -1;
    }

private:
    int m_Probes = 0;
};

TEST_F(BossPatternTest, ShotsFireTheirCountsAndEndEvenWithFaultyData) {
    EnterUnarmed();
    Spawn("Boss3_Mini", 23);
    EXPECT_EQ(BulletsOfOneShot("Boss6_ShotPaternWeapon5", R"("_Pos": "@Tubes/*")"), 80);
    EXPECT_EQ(BulletsOfOneShot("Boss6_ShotPatern1Weapon1", R"("GunTransform": "@Tubes/*", "m_TotalWave": 2)"), 160);
    EXPECT_EQ(BulletsOfOneShot("Boss6_ShotPatern2Weapon1", R"("GunTransform": "@Muzzle", "_totalWay": 2)"), 80);

    EXPECT_EQ(BulletsOfOneShot("Boos7ShotPatern4", R"("_GunPos": "@Tubes/*")"), 2);
    ExpectError("cuts its volley short");
    EXPECT_EQ(BulletsOfOneShot("Boss6_ShotPatern2Weapon1", R"("GunTransform": "@Muzzle", "_SpiralWayNum": 0)"), 0);
    ExpectError("at least one arm");
}

TEST_F(BossPatternTest, ShotsDoNotPileUpReactions) {
    EnterUnarmed();
    Arrive("Boss1_Mini", 21);
    const Event<>& reactions = Gun("Flank1").m_ShootPattern->onShotDoneCallback;
    const int before = reactions.Count();
    SecondsToShot("Flank1");
    SecondsToShot("Flank1");
    EXPECT_EQ(reactions.Count(), before);
}

}  // namespace
}  // namespace q7
