/*
 * Fires shooting patterns near a ship and compares the bullets they release, by frame and by
 * angle, with a table of cases. Mount turns a case into a pattern on an object with a gun, Shoot
 * starts it, and Watch steps the frames and notes the first move of each new bullet. Further tests
 * mount patterns whose bullets or parts are missing, where the report that the shot is done still
 * has to come, and one checks the damage of a ray.
 */
#include "combat/CombatTest.h"
#include "combat/beams/SPLaser.h"
#include "combat/beams/SPLightningLine.h"
#include "combat/patterns/MainShipPatterns.h"
#include "combat/patterns/NWayPatterns.h"
#include "combat/patterns/SPPaint.h"
#include "combat/patterns/SpiralPatterns.h"
#include "combat/patterns/StreamPatterns.h"
#include "combat/subships/SubShipPatterns.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"
#include "engine/scene/Path.h"

namespace q7 {
namespace {

/// Aims down, from half a unit below its pattern.
class Gun : public Component, public IWeaponInterface {
public:
    // Mount places the pattern half a unit above the ship's height, so this puts the muzzle level
    // with the ship.
    Vec3 GetGunPos() override { return Position() + 0.5f * kDown; }
    Vec3 GetFireDirection() override { return kDown; }
    int GetBulletAmount() override { return amount; }
    int GetDamage() override { return 10; }

    int amount = 0;
};

// Each instance is a plain function of one signature, so the table can hold patterns of different
// classes as function pointers.
template <class Pattern>
Ref<ShootPattern> Add(SceneObject& object) {
    return object.AddComponent<Pattern>();
}

// Frames count from the shot, with 0 for bullets that Shoot itself released. The angles must be
// listed in ascending order, as Watch sorts what it sees and the two lists are compared in pairs.
struct Salvo {
    int frame;
    /// Clockwise from up.
    std::vector<float> angles;
};

struct Case {
    Ref<ShootPattern> (*add)(SceneObject&);
    // JSON laid over the pattern's own values; "@Aim" stands for the child of that name that Mount
    // adds.
    const char* fields;
    int amount;
    /// A frame of -1 is any frame.
    std::vector<Salvo> salvos;
    // The allowed difference in degrees for each angle. A wide one, such as 40.1 around 270,
    // accepts 229.9 to 310.1.
    float scatter = 0.1f;
    int starts = 1;
    int dones = 1;
    /// The frame of the last done; -1 is any frame.
    int doneFrame = -1;
};

// The pattern's step is 0.09 s, six frames; the ship lies due left of the muzzle, and "Aim" due right.
const std::vector<Case> kCases{
    {Add<SPNWayPattern>, "{}", 10, {{0, {160, 170, 180, 190, 200}}, {6, {160, 170, 180, 190, 200}}}},
    {Add<SPNWayPattern>, R"({"_WayNum": 4})", 4, {{0, {165, 175, 185, 195}}}},
    {Add<SPNWayPattern>, R"({"_WayNum": 1, "_IsLock": true})", 1, {{0, {270}}}},
    {Add<SPNWayPattern>, R"({"_WayNum": 0})", 3, {}},
    {Add<SPNWayLockPattern>, R"({"_WayNum": 3, "_CenterAngle": 40})", 3, {{0, {170, 180, 190}}}},
    {Add<SPNWayShoot>,
     R"({"m_TotalWay": 2, "_Offset": 10, "m_ShiftAngle": 20})",
     2,
     {{0, {180, 200}}, {18, {180, 200}}}},
    {Add<SPSinWaveBulletNwayShot>, R"({"_WayNum": 3, "_WaveSpeed": 0})", 4, {{0, {160, 180, 200}}, {6, {180}}}},
    {Add<SPSinWaveBulletNwayShot>, R"({"_IsLock": true, "_WaveSpeed": 0})", 1, {{0, {270}}}},
    {Add<SPSinWaveBulletNwayShot>, R"({"_IsFixDirect": true, "_FireDirect": "@Aim", "_WaveSpeed": 0})", 1, {{0, {90}}}},
    {Add<SPSubShipShoot3>, "{}", 2, {{0, {180}}, {6, {180}}}},
    {Add<SPWaving4WayShoot>, R"({"m_WayNum": 2, "_WaveRangeSize": 0})", 3, {{0, {170}}, {6, {190}}, {17, {170}}}},
    {Add<SPMixSpiralMultiShoot>,
     R"({"_SpiralWayNum": 2, "_StartAngle": 20})",
     3,
     {{0, {20, 20, 200, 200}}, {3, {15, 25}}},
     0.1f,
     1,
     2},
    // A completed ring pauses before the wave's step, the last one too.
    {Add<SPSpiralMultiShoot>,
     R"({"_SpiralWayNum": 2, "_StartAngle": 20, "_totalWay": 2})",
     3,
     {{0, {20, 200}}, {3, {15}}, {9, {200}}, {12, {20, 195}}},
     0.1f,
     1,
     1,
     21},
    {Add<SPSpiralMultiNwayShot>, R"({"_SpiralWayNum": 2})", 6, {{0, {20, 165, 195, 350}}, {6, {175, 205}}}},
    {Add<SPSpiralShoot>, R"({"_StartAngle": 10})", 2, {{0, {190}}, {12, {195}}}},
    {Add<SPRandomSpiralShoot>, "{}", 2, {{0, {180}}, {-1, {180}}}, 5.1f, 0},
    {Add<SPCircleShoot>, R"({"m_TotalWave": 2, "m_StartAngle": 10})", 3, {{0, {10, 130, 250}}, {6, {16, 136, 256}}}},
    {Add<SPCircleShoot>, "{}", 0, {}},
    // These two aim from the pattern's position, half a unit above the muzzle.
    {Add<SPRotatingShoot>, R"({"m_StartAngle": 5, "m_ShiftAngle": 60})", 2, {{0, {40.9f}}, {6, {90}}}},
    {Add<SPTurnCircleShoot>, R"({"m_StartAngle": 120, "m_ShiftAngle": 60})", 2, {{0, {90}}, {6, {180}}}},
    {Add<SPRandomAimingShoot>, "{}", 2, {{0, {270}}, {3, {270}}}, 40.1f, 0},
    {Add<SPStraight>, R"({"_TargetDirect": "@Aim"})", 2, {{0, {90}}, {6, {90}}}},
    {Add<SPStraight>, "{}", 2, {}},
    {Add<SPStraightShoot2>, "{}", 2, {{0, {180}}, {6, {180}}}},
    {Add<SPStraightShoot3>, "{}", 2, {{0, {180}}, {6, {180}}}},
    {Add<SPStraightShoot4>, "{}", 2, {{0, {180}}, {6, {180}}}},
    {Add<SpLinearLockon>, "{}", 2, {{0, {262.9f}}, {6, {262.9f}}}},
    {Add<SPMovePath>, R"({"paths": ["@Aim"]})", 2, {{0, {90}}, {6, {90}}}},
    {Add<SPMovePath>, "{}", 2, {}},
    {Add<SPShootMoveRotate>, R"({"_GunDir": "@Aim", "_TimeStart": 1})", 2, {{0, {90}}, {6, {90}}}},
    {Add<SPExplode>, R"({"_TargetDirect": "@Aim", "_ExplodeAmountClone": 0})", 2, {{0, {90}}, {6, {90}}}},
    {Add<SP4WayShoot>, "{}", 2, {{0, {0, 90, 180, 270}}, {6, {0, 90, 180, 270}}}},
    {Add<SPArcShoot>, "{}", 2, {{0, {180}}, {1, {180}}}, 1},
    {Add<SPConeShoot1>, "{}", 3, {{0, {175, 180, 185}}}},
    {Add<SPConeShoot2>, R"({"m_AngleRatio": 4})", 3, {{0, {160, 180, 200}}}},
    {Add<SPConeShoot2>, "{}", 1, {{0, {180}}}},
    // A picture's angles are rotations, so they read mirrored here.
    {Add<SPPaint>, R"({"_PaintDataText": ["#note\r\n*.*\n.*."]})", 0, {{0, {180}}, {5, {178, 182}}}},
    {Add<SPPaint>, R"({"_PaintDataText": ["*..."]})", 0, {{0, {185}}}},
    {Add<SPPaint>, R"({"_PaintDataText": [""]})", 0, {}},
    // Without their muzzles these leave out their bullets, but not the end of the shot.
    {Add<SPMainShipShoot4>, "{}", 2, {}},
    {Add<SPMainShip5Shoot>, "{}", 2, {}},
};

class PatternTest : public CombatTest {
protected:
    Ref<ShootPattern> Mount(const Case& each) {
        const Ref<SceneObject> mount = SceneObject::Create("Mount");
        // The muzzle comes to (4, 0) from the ship and "Aim" to (5, 0). Seen from the mount itself
        // the ship lies atan(0.5 / 4), or 7.1 degrees, below due left: 270 - 7.1 is the 262.9 of
        // one case.
        mount->SetPosition(Ship().Position() + Vec3(4, 0.5f, 0));
        const Ref<SceneObject> aim = SceneObject::Create("Aim");
        aim->SetParent(mount);
        aim->SetLocalPosition({1, -0.5f, 0});
        aim->AddComponent<Path>()->SetPoints({kZero, kRight});
        const Ref<Gun> gun = mount->AddComponent<Gun>();
        gun->amount = each.amount;

        const Ref<ShootPattern> pattern = each.add(*mount);
        const Json fields = Json::parse(each.fields);
        // Names in the fields refer to objects under the mount, so "Aim" has to be in place before
        // the load.
        Fields::LoadInto(*pattern, DataNode(&fields), "case", "pattern");
        const auto info = std::make_shared<BulletInfo>();
        info->init("Bullet_1", "", 1, 0, 1, 0, 0, 0, 0);
        pattern->SetBulletInfo(info);
        pattern->SetWeaponInterface(gun);
        // At 60 frames a second 0.09 s are 5.4 frames, so a step ends in the sixth, which is the 6
        // in many of the cases.
        pattern->SetFireRate(0.09f);
        return pattern;
    }

    /// The frame in which each bullet appears, and the way it first moves.
    std::vector<Salvo> Watch(int frames) {
        struct Seen {
            Ref<Bullet> bullet;
            Vec3 position;
        };
        std::vector<Seen> seen;
        std::vector<Salvo> salvos;
        for (int frame = 0; frame < frames; ++frame) {
            const size_t before = seen.size();
            for (const Ref<Bullet>& bullet : Bullets()) {
                // Bullets are told apart by object, so one that ended and was taken from its pool
                // again within the watch would pass for an old one and go unnoticed.
                if (std::ranges::none_of(seen, [&](const Seen& old) { return old.bullet == bullet; })) {
                    seen.push_back({bullet, bullet->Position()});
                }
            }
            // The place is noted before the step and compared after it, so the angle is that of
            // the real movement, whichever way the bullet is turned.
            Step(1);
            if (seen.size() == before) continue;
            Salvo& salvo = salvos.emplace_back(Salvo{frame, {}});
            for (size_t i = before; i < seen.size(); ++i) {
                // The minus turns a heading into an angle clockwise from up. The 0.01 keeps a
                // bullet that goes straight up near 0; a tiny negative result would wrap to almost
                // 360 and be sorted last.
                salvo.angles.push_back(WrapAngle(0.01f - HeadingOf(seen[i].bullet->Position() - seen[i].position)));
            }
            std::ranges::sort(salvo.angles);
        }
        return salvos;
    }
};

TEST_F(PatternTest, EveryPatternKeepsItsAnglesCountsAndTiming) {
    Launch();
    CeaseFire();
    for (const Case& each : kCases) {
        ClearBullets();
        const Ref<ShootPattern> pattern = Mount(each);
        const ShootPattern& type = *pattern;
        SCOPED_TRACE(std::string(typeid(type).name()) + each.fields);
        int starts = 0;
        int dones = 0;
        int doneFrame = -1;
        const int start = Time::FrameCount();
        // Both callbacks are set before Shoot, as a report may come within that call.
        pattern->SetStartShootCallback({pattern, [&] { ++starts; }});
        pattern->SetShotDoneCallback({pattern, [&] {
                                          ++dones;
                                          doneFrame = Time::FrameCount() - start;
                                      }});
        pattern->Shoot();

        // The latest event in the table is a done in frame 21, so 25 frames cover the cases; a
        // longer case needs more here.
        const std::vector<Salvo> salvos = Watch(25);
        EXPECT_EQ(starts, each.starts);
        EXPECT_EQ(dones, each.dones);
        EXPECT_TRUE(each.doneFrame < 0 || doneFrame == each.doneFrame) << "done in frame " << doneFrame;
        EXPECT_EQ(salvos.size(), each.salvos.size());
        // A salvo too few or too many has been reported above; the shorter length keeps the
        // indices in range.
        for (size_t i = 0; i < std::min(salvos.size(), each.salvos.size()); ++i) {
            const Salvo& wanted = each.salvos[i];
            EXPECT_TRUE(wanted.frame < 0 || salvos[i].frame == wanted.frame) << "in frame " << salvos[i].frame;
            EXPECT_THAT(salvos[i].angles, testing::Pointwise(testing::FloatNear(each.scatter), wanted.angles));
        }
        Destroy(pattern);
    }
}

TEST_F(PatternTest, AShotWithoutBulletsStillReportsDone) {
    Launch();
    for (const Case& each : kCases) {
        const Ref<ShootPattern> pattern = Mount(each);
        pattern->m_BulletInfo->bulletName = "NoSuchBullet";
        int dones = 0;
        pattern->SetShotDoneCallback({pattern, [&] { ++dones; }});
        pattern->Shoot();
        // With its bullets one case takes 21 frames to report done. Here 15 must do, so a shot
        // that finds no bullets may not wait out its usual time.
        Step(15);
        EXPECT_EQ(dones, each.dones) << each.fields;
        Destroy(pattern);
    }
}

TEST_F(PatternTest, ABeamWithoutItsPiecesStillEndsItsShot) {
    Launch();
    const std::vector<std::pair<Ref<ShootPattern> (*)(SceneObject&), const char*>> cases{
        {Add<SPSubShipShoot5>, "{}"}, {Add<SPLaser>, "{}"}, {Add<SPMovePath>, R"({"paths": ["@Aim"]})"}};
    for (const auto& [add, fields] : cases) {
        const Ref<ShootPattern> pattern = Mount({add, fields, 1, {}});
        // The path lives on "Aim".
        Destroy(pattern->Self().Find("Aim"));
        // Mount has already tied the pattern to the path, which is now gone; the frame lets the
        // removal take effect before the shot.
        Step(1);
        int dones = 0;
        pattern->SetShotDoneCallback({pattern, [&] { ++dones; }});
        pattern->Shoot();
        Wait(2);
        EXPECT_EQ(dones, 1);
        Destroy(pattern);
    }
}

TEST_F(PatternTest, TheLightningRayHurtsAtEachShotButNotInAPause) {
    Launch();
    const Ref<ShootPattern> ray =
        Mount({Add<SPLightningLine>, R"({"m_Start": "@Aim", "m_End": "@Aim", "m_LaserMaskLayer": 256})", 1, {}});
    // The ray starts from "Aim", 5 units right of the ship, hence the direction. No frame passes
    // between the shots, so the damage must come from Shoot itself: two shots at the gun's 10 make
    // 20, and the third falls in the pause.
    ray->SetFixedFireDirection(kLeft);
    ray->Shoot();
    ray->Shoot();
    Game().IsPause = true;
    ray->Shoot();
    EXPECT_EQ(Ship().GetHP(), Ship().GetMaxHp() - 20);
}

}  // namespace
}  // namespace q7
