/*
 * Fires from glowing muzzles, either one random muzzle straight down or two muzzles at once.
 */
#include "bosses/patterns/BossNew1Patterns.h"

namespace q7 {

void BossNew1Wp2ShootPattern::Launch(int /*step*/) {
    const size_t muzzle = AnyIndex(_GunPos);
    const Vec3 from = _GunPos.at(muzzle)->Position();
    Glow(muzzle);
    // Straight wants a point, so this is one unit below the muzzle.
    Straight(from, from + kDown);
    OnBulletAppear();
}

void BossNew1Wp3ShootPattern::Launch(int /*step*/) {
    for (const size_t muzzle : {0, 1}) {
        const Vec3 from = _GunPos.at(muzzle)->Position();
        Glow(muzzle);
        // Muzzle 0 drifts left and muzzle 1 right, both upwards, until homing pulls them in from
        // 0.25 s on.
        Turning(from, _GunDir.at(muzzle)->Position() - from, {muzzle == 0 ? -0.3f : 0.3f, 0.3f, 0}, {0.25f, 1.3f});
    }
    // Reported once for the pair, not once for each bullet.
    OnBulletAppear();
}

}  // namespace q7
