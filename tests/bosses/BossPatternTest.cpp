/*
 * Fires single shoot patterns from probe guns and checks what comes out: how many bullets or
 * volleys appear, whether they follow the camera, and whether listeners pile up. The two
 * table-driven tests write one template per row, spawn a boss to carry the guns, then instantiate,
 * init, configure and fire each gun in that order until it reports IsFinishedShoot. The templates
 * must be overridden before they are fetched by name. The last test uses a mini boss and one of
 * its own guns instead.
 */
#include "bosses/BossArena.h"
#include "combat/bullets/Bullet.h"
#include "combat/patterns/ShootPattern.h"
#include "engine/scene/Scenes.h"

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
    // Doubled braces are fmt's escape for plain ones. {0} goes in twice, as the pattern to build
    // with and as the component whose fields {1} then sets, so both name the same thing.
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
        // Faulty rows must finish as well: the last one fires no bullet, reports its error and
        // still has to set IsFinishedShoot within the limit.
        ASSERT_TRUE(WaitUntil([gun] { return gun->IsFinishedShoot; }, 10));
        EXPECT_EQ(bullets, shot.bullets);
        if (!shot.error.empty()) ExpectError(shot.error);
    }
}

TEST_F(BossPatternTest, SomeShotsKeepTheCountOfTheirFirstFrameAndOnlySomeMoveWithTheCamera) {
    constexpr int kFive = 602;
    constexpr int kTen = 604;
    struct Shot {
        std::string_view pattern, fields;
        bool keepsCount, followsCamera;
    };
    const Shot shots[] = {
        {"Boss8ShotPattern4", R"("_TargetDirect": "@Ahead")", true, true},
        {"Boss9ShotPattern4_2", "", true, true},
        {"BossNew1Wp2ShootPattern", R"("_GunPos": "@Tubes/*")", true, false},
        {"BossMini2ShotPatern3", R"("_GunTransform": "@Tubes/*")", true, false},
        {"Boos7ShotPatern2", "", false, true},
        {"BossMini1Wp3ShootPattern", R"("Pos1": "@Muzzle", "Pos2": "@Muzzle", "Dir1": "@Ahead", "Dir2": "@Ahead")",
         false, false},
        {"BossMini5ShotPatern3", R"("_GunPos": "@Tubes/*", "_GunDir": "@Aims/*")", false, true},
    };
    constexpr std::string_view kGun = R"({{
        "extends": "bosses/kit/BossGun", "with": {{ "pattern": "{0}", "kind": "twin", "accent": "ice" }},
        "components": {{ "{0}": {{ "m_FireRate": 0.01 {1}{2} }} }} }})";
    for (const Shot& shot : shots) {
        OverrideAsset(fmt::format("templates/Probe{}.json", &shot - shots),
                      fmt::format(kGun, shot.pattern, shot.fields.empty() ? "" : ", ", shot.fields));
    }
    EnterUnarmed();
    // Only the probes fire.
    playtest->afterFrame = [this, arena = playtest->afterFrame] {
        arena();
        if (boss) boss->IsHoldingFire = true;
    };
    Spawn("Boss3_Mini", 23);

    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.pattern);
        const Ref<MainPart> gun = Template::Get(fmt::format("Probe{}", &shot - shots)).Instantiate<MainPart>(boss);
        int volleys = 0;
        const auto fire = [&](int record) {
            gun->init(record, 1, 1, 0, 0, boss, true);
            gun->ConfigBulletInfo();
            gun->m_BulletInfo->isFollowingCamera = true;
            gun->m_ShootPattern->onBulletAppearCallback.Add({gun, [&volleys] { ++volleys; }});
            // Bullets already flying are marked as seen, so the camera check touches only those of
            // this volley.
            std::vector<Ref<Bullet>> seen = Scenes::FindComponents<Bullet>();
            volleys = 0;
            gun->Fire();
            const auto look = [&] {
                for (const Ref<Bullet>& bullet : Scenes::FindComponents<Bullet>()) {
                    if (std::ranges::find(seen, bullet) != seen.end()) continue;
                    seen.push_back(bullet);
                    EXPECT_EQ(bullet->IsFollowCamera, shot.followsCamera);
                }
                return gun->IsFinishedShoot;
            };
            // The first look comes before another frame is awaited, in case Fire has already put
            // bullets out or finished. EXPECT is needed because ASSERT cannot return from a lambda
            // that yields a value.
            EXPECT_TRUE(look() || WaitUntil(look, 10));
            return volleys;
        };
        Step(1);
        EXPECT_EQ(fire(kFive), 5);
        // The same gun fires again with the record of ten: a pattern that keeps its first count
        // still gives 5, the others 10.
        EXPECT_EQ(fire(kTen), shot.keepsCount ? 5 : 10);
    }
}

TEST_F(BossPatternTest, ShotsDoNotPileUpReactions) {
    EnterUnarmed();
    Arrive("Boss1_Mini", 21);
    // Held by reference, so the count read after two shots is the live one; a shot that left its
    // reaction behind would have raised it by then.
    const Event<>& reactions = Gun("Flank1").m_ShootPattern->onShotDoneCallback;
    const int before = reactions.Count();
    SecondsToShot("Flank1");
    SecondsToShot("Flank1");
    EXPECT_EQ(reactions.Count(), before);
}

}  // namespace
}  // namespace q7
