/*
 * Launches glowing muzzle shots, bursting shells, chasing missiles and shots aimed at the ship.
 * The shell launch only reads which burst is due; the switch happens when the step is over.
 */
#include "bosses/patterns/Boss9Patterns.h"

#include "combat/bullets/BulletExplode.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Boss9ShotPattern3::Launch(int /*step*/) {
    const size_t muzzle = AnyIndex(_GunPos);
    Glow(muzzle);
    // The aim point shares the muzzle's index, so both lists must match in length. No bullet
    // report follows, as the glow takes its place.
    Straight(_GunPos.at(muzzle)->Position(), _GunDir.at(muzzle)->Position());
}

void Boss9ShotPattern3_2::Launch(int /*step*/) {
    BulletExplode& shell = Shell(_GunDir->Position(), {});
    if (_IndexType == 1) {
        shell.SetupSpiralMultiExplode(4, 12, 0.24f);
        shell.SetupBulletExplode(30, BulletExplodeType::SpiralMultiExplode, "Bullet_5", "bullet_14",
                                 Random::Range(0.3f, 1.0f), true);
    } else {
        shell.SetupBulletExplode(18, BulletExplodeType::CircleExplode, "Bullet_5", "bullet_14",
                                 Random::Range(0.3f, 1.1f), true);
    }
    OnBulletAppear();
}

void Boss9ShotPattern4::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_GunDir", _GunDir);
}

void Boss9ShotPattern4::Launch(int /*step*/) {
    Turning(GetGunPos(), _GunDir->Position() - GetGunPos(), kZero, {0.3f, 2});
    OnBulletAppear();
}

void Boss9ShotPattern4_2::Launch(int /*step*/) {
    // The ship's position is read at each launch, so the bullets of one volley follow its
    // movement.
    Straight(GetGunPos(), PlayerPosition());
    OnBulletAppear();
}

}  // namespace q7
