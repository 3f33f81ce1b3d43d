/*
 * Hands the bosses, their guns and their bullet patterns to the registry as template arguments.
 * The full-size bosses come first and the mini bosses after them, mostly with one call for a boss
 * and its own pieces. The shared bases Boss, MiniBoss, BossPart and BarrelGun are in no list,
 * because only the classes built on them are registered. A class that is renamed or removed has to
 * change here too, or the build stops.
 */
#include "bosses/Components.h"

#include "bosses/classic/Boss1.h"
#include "bosses/classic/Boss1Guns.h"
#include "bosses/classic/Boss2.h"
#include "bosses/classic/Boss2Guns.h"
#include "bosses/classic/Boss3.h"
#include "bosses/classic/Boss3Guns.h"
#include "bosses/classic/Boss5.h"
#include "bosses/classic/Boss5Guns.h"
#include "bosses/mini/Boss1_Mini.h"
#include "bosses/mini/Boss2_Mini.h"
#include "bosses/mini/MiniBossGuns.h"
#include "bosses/mini/MiniBosses.h"
#include "bosses/patterns/BeamPatterns.h"
#include "bosses/patterns/Boss4Patterns.h"
#include "bosses/patterns/Boss6Patterns.h"
#include "bosses/patterns/Boss7Patterns.h"
#include "bosses/patterns/Boss9Patterns.h"
#include "bosses/patterns/BossNew1Patterns.h"
#include "bosses/patterns/ClassicPatterns.h"
#include "bosses/patterns/MiniBossPatterns.h"
#include "bosses/staged/Boss10.h"
#include "bosses/staged/Boss4.h"
#include "bosses/staged/Boss6.h"
#include "bosses/staged/Boss6Guns.h"
#include "bosses/staged/Boss7.h"
#include "bosses/staged/Boss8.h"
#include "bosses/staged/Boss9.h"
#include "bosses/staged/BossNew1.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterBossesComponents(ComponentRegistry& registry) {
    // Boss1 asks for its fourth part as a WeaponBoss1BigCenterGun. A part of another class there
    // would leave the boss without its big centre shot.
    registry.Add<Boss1, WeaponBoss1MiniGun, WeaponBoss1MiniCenterGun, WeaponBoss1BigSideGun, WeaponBoss1BigCenterGun>();
    // Besides the guns and patterns, this boss needs its barriers and panels. The barriers are not
    // in its weapon list: Boss2 takes them from its m_Barriers field and sets them up itself.
    registry
        .Add<Boss2, WeaponBoss2State1AoeGun, WeaponBoss2State1MiniGun, WeaponBoss2BigSideGun, WeaponBoss2BigCenterGun,
             Boss2Barrier, Boss2BarrierCollider, Boss2PanelController, SPBoss2BigSideShoot, SPBoss2BigCenterShoot>();
    registry.Add<Boss3, Boss3Weapon1, WeaponBoss3CenterGun, WeaponBoss3BigSideGun, WeaponBoss3MissileGun,
                 SPBoss3MissileShoot>();
    // Class names stand here exactly as they are declared, Boos4ShotPatern1 beside
    // Boss4ShotPattern3, so a change of spelling has to be made in both places at once.
    registry.Add<Boss4, Boss4_Weapon1, Boss4_Weapon2, Boss4_Weapon3, Boss4_Weapon4, Boss4_Weapon5, Boos4ShotPatern1,
                 Boss4ShotPattern3, Boss4ShotPattern5, Boss4Gun1Damage>();
    registry.Add<Boss5, WeaponBoss5MiniSideGun, WeaponBoss5BigCenterGun, WeaponBoss5BigCenterGun2, WeaponBoss5MiniGun,
                 SPBoss5MiniSideGunShoot, SPBoss5BigCenterGunShoot, SPBoss5BigCenterGunShoot2, SPBoss5MiniGunShoot>();
    registry.Add<Boss6, Boss6_Weapon1, Boss6_Weapon2, Boss6_Weapon3, Boss6_Weapon4, Boss6_Weapon5, Boss6_Weapon6,
                 Boss6_ShotPatern1Weapon1, Boss6_ShotPatern2Weapon1, Boss6_ShotPaternWeapon2, Boss6_ShotPaternWeapon3,
                 Boss6_ShotPaternWeapon5>();
    registry.Add<Boss7, Boss7_Weapon1, Boss7_Weapon2, Boss7_Weapon3, Boss7_Weapon4, Boss7_Weapon5, Boos7ShotPatern1,
                 Boos7ShotPatern2, Boos7ShotPatern3, Boos7ShotPatern4, Boos7ShotPatern5>();
    registry.Add<Boss8, Boss8Weapon1, Boss8Weapon2, Boss8Weapon3, Boss8Weapon4, Boss8LaserTakeDamage, Boss8ShotPattern1,
                 Boss8ShotPattern2, Boss8ShotPattern3, Boss8ShotPattern4>();
    registry.Add<Boss9, Boss9Weapon1, Boss9Weapon2, Boss9Weapon3, Boss9Weapon3_2, Boss9Weapon4, Boss9LaserTakeDamage,
                 Boss9ShotPattern1, Boss9ShotPattern2, Boss9ShotPattern3, Boss9ShotPattern3_2, Boss9ShotPattern4,
                 Boss9ShotPattern4_2>();
    registry.Add<Boss10, Boss10Weapon1, Boss10Weapon2, Boss10Weapon3, Boss10Weapon4>();
    registry.Add<BossNew1, BossNew1Weapon1, BossNew1Weapon2, BossNew1Weapon3, BossNew1Weapon4, BossNew1Wp2ShootPattern,
                 BossNew1Wp3ShootPattern, BossNew1Wp4ShootPattern>();

    registry.Add<Boss1_Mini, BossMini1Weapon1, BossMini1Weapon2, BossMini1Weapon3, BossMini1Wp3ShootPattern>();
    registry.Add<Boss2_Mini, BossMini2Weapon1, BossMini2Weapon2, BossMini2Weapon3, BossMini2ShotPatern1,
                 BossMini2ShotPatern2, BossMini2ShotPatern3, BoosMini2ShotPatern1, BoosMini2ShotPatern2,
                 BoosMini2ShotPatern3>();
    // From the third mini boss on, the bosses go in one call and their guns and patterns in the
    // next. A new one needs an entry in both.
    registry.Add<Boss3_Mini, Boss4_Mini, Boss5_Mini, Boss6_Mini, Boss7_Mini, Boss8_Mini, Boss9_Mini, Boss10_Mini>();
    registry.Add<BossMini3Weapon, BossMini4Weapon, BossMini5Weapon, BossMini6Weapon, BossMini7Weapon, BossMini8Weapon,
                 BossMini9Weapon, BossMini10Weapon, BossMini5ShotPatern3, BossMini9ShotPatern1>();
}

}  // namespace q7
