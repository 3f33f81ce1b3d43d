/*
 * Tells a ComponentRegistry which combat component types there are, by naming them as template
 * arguments to its Add. The single function makes no component and keeps no state; it goes through
 * weapons and patterns, then bullets, beams and effects, then the ship and its companions. Nothing
 * here finds a class by itself, so a new combat component joins by being written into one of the
 * lists, with its header included here.
 */
#include "combat/Components.h"

#include "combat/beams/LaserController.h"
#include "combat/beams/LaserTakeDamage.h"
#include "combat/beams/SPLaser.h"
#include "combat/beams/SPLightningLine.h"
#include "combat/beams/ThunderEffect.h"
#include "combat/bullets/Bullet12ColorController.h"
#include "combat/bullets/BulletExplode.h"
#include "combat/bullets/BulletVariants.h"
#include "combat/effects/AoeExplosion.h"
#include "combat/effects/Decorations.h"
#include "combat/effects/Effect.h"
#include "combat/patterns/MainShipPatterns.h"
#include "combat/patterns/NWayPatterns.h"
#include "combat/patterns/SPPaint.h"
#include "combat/patterns/SpiralPatterns.h"
#include "combat/patterns/StreamPatterns.h"
#include "combat/pets/Pet.h"
#include "combat/ship/CorePart.h"
#include "combat/ship/Fighter.h"
#include "combat/ship/Player.h"
#include "combat/ship/ShieldAura.h"
#include "combat/ship/ShipGear.h"
#include "combat/subships/SubFighter.h"
#include "combat/subships/SubPart.h"
#include "combat/subships/SubShipPatterns.h"
#include "combat/subships/SubShipWeapons.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

void RegisterCombatComponents(ComponentRegistry& registry) {
    // Weapons and their patterns
    registry.Add<MainPart, WeaponMainPlayer, SPPaint>();
    registry.Add<SPNWayPattern, SPNWayLockPattern, SPNWayShoot, SPSinWaveBulletNwayShot, SPWaving4WayShoot,
                 SPConeShoot1, SPConeShoot2>();
    registry.Add<SPSpiralShoot, SPSpiralMultiShoot, SPMixSpiralMultiShoot, SPSpiralMultiNwayShot, SPCircleShoot,
                 SPRotatingShoot, SPTurnCircleShoot, SP4WayShoot>();
    registry.Add<SPStraight, SPStraightShoot2, SPStraightShoot3, SPStraightShoot4, SpLinearLockon, SPRandomSpiralShoot,
                 SPRandomAimingShoot, SPArcShoot, SPMovePath, SPShootMoveRotate, SPExplode>();
    registry.Add<SPMainShipShoot1, SPMainShipShoot2, SPMainShipShoot3, SPMainShipShoot4, SPMainShip5Shoot>();

    // Bullets, beams and effects
    registry.Add<Bullet, Bullet_1, Bullet_5, Bullet_7, Bullet_8, Bullet_9, BulletExplode, Bullet12ColorController>();
    // SPLaser and SPLightningLine are shoot patterns by their base class, but are listed here
    // beside the beams they work with. LaserGlow has an empty class and still needs its entry, as
    // it is a component type in its own right.
    registry.Add<LaserController, LaserAnim, LaserStart, LaserImpact, LaserGlow, LaserTakeDamage, SPLaser,
                 SPLightningLine, ThunderEffect>();
    // AoeExplosion is what Bullet::Explode takes from a pool when a bullet does area damage.
    registry.Add<Effect, EffectBulletImpact, AoeExplosion, RotateBullet, MetalImpactScript, UVflow, RayGun>();

    // The ship and its companions
    registry.Add<Player, Fighter, CorePart, ShieldAura, AbilityPowerStartEffect, MainShip4GunBones, MainShip5GunBones,
                 WingController, MagnetAura, SuperBoom>();
    registry.Add<SubPart, SubFighter, SubFighter1, SubFighter2, SubFighter3, SubFighter4, SubFighter5>();
    registry.Add<WeaponSubShip1, WeaponSubShip2, WeaponSubShip3, WeaponSubShip4, WeaponSubShip5>();
    registry
        .Add<SPSubShipShoot1, SPSubShipShoot2, SPSubShipShoot3, SPSubShipShoot4, SPSubShipShoot5, SPLightningShoot>();
    registry.Add<Pet, Pet1, Pet6>();
}

}  // namespace q7
