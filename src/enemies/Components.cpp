/*
 * Enters the enemy kinds, their weapons and their shot patterns in the component registry. Some
 * types are named here as template arguments, while whole families are added by Register functions
 * that receive the same registry.
 */
#include "enemies/Components.h"

#include "enemies/Enemy119.h"
#include "enemies/Enemy121.h"
#include "enemies/Meteorite.h"
#include "enemies/kinds/Kinds.h"
#include "enemies/patterns/EnemyStreams.h"
#include "enemies/patterns/VolleyPatterns.h"
#include "enemies/weapons/EnemyWeapons.h"
#include "enemies/weapons/WeaponEnemy117.h"
#include "enemies/weapons/WeaponEyeLaser.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterEnemiesComponents(ComponentRegistry& registry) {
    registry.Add<Enemy, Enemy119, Enemy121, Enemy123, Meteorite>();
    RegisterPathFlyers(registry);
    RegisterLatePathFlyers(registry);
    RegisterShieldedFlyers(registry);
    RegisterTurrets(registry);
    RegisterHoverers(registry);
    RegisterDescenders(registry);
    RegisterGunships(registry);
    RegisterFighters(registry);

    // Add takes a varying number of types, so a new weapon can join one of these lists. Its header
    // has to be included above, since the template argument must name a declared type.
    registry
        .Add<WeaponConnector, WeaponEnemyMini, WeaponEnemy109, WeaponSideEnemy107, WeaponEnemy110, WeaponEnemy117>();
    registry.Add<WeaponEnemy117CenterGun, WeaponEnemy125, WeaponTower2, WeaponTower3, WeaponTower4>();
    registry.Add<WeaponEnemyShield, WeaponEyeLaser, WeaponLightning>();

    registry.Add<Tower3ShotPattern, Tower4ShotPattern, SPEnemy110Shoot, SPEnemy110Shoot2, SPEnemy111Shoot,
                 SPEnemy116CircleShoot>();
    registry
        .Add<Enemy112ShotPattern, SPEnemy112Shoot, Enemy150ShotPattern1, Enemy150ShotPattern2, Enemy158ShotPattern>();
    RegisterEnemyStreams(registry);
}

}  // namespace q7
