#include "bosses/BossArena.h"
#include "combat/patterns/ShootPattern.h"

namespace q7 {
namespace {

using BossPatternTest = BossArena;

TEST_F(BossPatternTest, ShotsFireTheirCountsAndEndEvenWithFaultyData) {
    constexpr int kFortyBullets = 601;
    struct Shot {
        std::string_view pattern, fields;
        int bullets;
        std::string_view error;
    };
    const Shot shots[] = {
        {"Boss6_ShotPaternWeapon5", R"("_Pos": "@Tubes/*")", 80},
        {"Boss6_ShotPatern1Weapon1", R"("GunTransform": "@Tubes/*", "m_TotalWave": 2)", 160},
        {"Boss6_ShotPatern2Weapon1", R"("GunTransform": "@Muzzle", "_totalWay": 2)", 80},
        {"BoosMini2ShotPatern1", R"("_GunTransform": "@Tubes/*")", 40},
        {"BoosMini2ShotPatern2", R"("_BulletColor": "#ff5fb0")", 40},
        {"BoosMini2ShotPatern3", R"("_GunTransform": "@Tubes/*")", 40},
        {"SPBoss2BigCenterShoot", R"("m_FireRate": 1)", 0},
        {"Boos7ShotPatern4", R"("_GunPos": "@Tubes/*")", 2, "cuts its volley short"},
        {"Boss6_ShotPatern2Weapon1", R"("GunTransform": "@Muzzle", "_SpiralWayNum": 0)", 0, "at least one arm"},
    };
    constexpr std::string_view kGun = R"({{
        "extends": "bosses/kit/BossGun", "with": {{ "pattern": "{0}", "kind": "twin", "accent": "ice" }},
        "components": {{ "{0}": {{ "m_FireRate": 0.01, {1} }} }} }})";
    for (const Shot& shot : shots) {
        OverrideAsset(fmt::format("templates/Probe{}.json", &shot - shots),
                      fmt::format(kGun, shot.pattern, shot.fields));
    }
    EnterUnarmed();
    Spawn("Boss3_Mini", 23);

    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.fields);
        const Ref<MainPart> gun = Template::Get(fmt::format("Probe{}", &shot - shots)).Instantiate<MainPart>(boss);
        gun->init(kFortyBullets, 1, 1, 0, 0, boss, true);
        gun->ConfigBulletInfo();
        int bullets = 0;
        gun->m_ShootPattern->onBulletAppearCallback.Add({gun, [&bullets] { ++bullets; }});
        gun->Fire();
        ASSERT_TRUE(WaitUntil([gun] { return gun->IsFinishedShoot; }, 10));
        EXPECT_EQ(bullets, shot.bullets);
        if (!shot.error.empty()) ExpectError(shot.error);
    }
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
