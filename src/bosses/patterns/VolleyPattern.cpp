/*
 * Runs a shot as a coroutine that launches, waits and repeats, then reports the shot as done.
 * Derived patterns supply Launch and may change the step count, the step time and what follows
 * each wait. Their bullets mostly come through Straight or Turning, which draw from the pool in
 * Take and set the bullet moving. An exception in a step ends the volley early but still reaches
 * OnShotDone, so the shot always gets its end.
 */
#include "bosses/patterns/VolleyPattern.h"

#include "combat/bullets/BulletExplode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

void VolleyPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_BulletScale", _BulletScale);
}

void VolleyPattern::OnFirstFrame() {
    // Called only to store the count; the result is not needed yet. Without a weapon the count
    // waits for the first shot.
    if (m_KeepsFirstCount && m_WeaponInterface) BulletCount();
}

int VolleyPattern::BulletCount() {
    if (!m_KeepsFirstCount) return GetBulletAmount();
    // A shot before the first frame takes the count then.
    if (!m_FirstCount) m_FirstCount = GetBulletAmount();
    // The optional tells "not taken yet" from a stored 0, so a first count of 0 is kept as well.
    return *m_FirstCount;
}

Routine VolleyPattern::RunVolley() {
    if (m_ReportsStart) OnStartShoot();
    // The count is read once, so a change during the volley has no effect on it. A failed step
    // skips its wait and OnStepOver. Ten steps of 0.1 seconds end one second after the first
    // launch, as the last step also waits.
    for (int step = 0, count = StepCount(); step < count && TryLaunch(step); ++step) {
        co_await WaitSeconds(StepTime());
        OnStepOver();
    }
    OnShotDone();
}

bool VolleyPattern::TryLaunch(int step) {
    try {
        Launch(step);
        return true;
    } catch (const std::exception& fault) {
        Log::Error("{} cuts its volley short: {}", Self().FullName(), fault.what());
        return false;
    }
}

Bullet& VolleyPattern::Take(Vec3 from) {
    const Ref<Bullet> bullet =
        SpawnBullet(m_PoolOverride.empty() ? m_BulletInfo->bulletName : m_PoolOverride, from, _BulletScale);
    // The flag is set before the bullet is returned, so a member can still override it afterwards.
    if (m_CopiesCameraFlag) WithCameraFlag(bullet);
    return *bullet;
}

Bullet& VolleyPattern::Straight(Vec3 from, Vec3 target) {
    Bullet& bullet = Take(from);
    bullet.FireTowardTarget(target);
    return bullet;
}

Bullet& VolleyPattern::Turning(Vec3 from, Vec3 direction, Vec3 change, Homing homing) {
    Bullet& bullet = Take(from);
    bullet.OnMoveRotate(direction, change);
    // {0.3, 1.2} steers from 0.3 to 1.2 seconds of flight; an until of 0 leaves the bullet on its
    // own path.
    if (homing.until > 0) bullet.SetFollowMoveRotate(homing.from, homing.until);
    return bullet;
}

void MuzzlePattern::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_GunPos", _GunPos);
    fields("_GunDir", _GunDir);
    fields("_PrefireEffect", _PrefireEffect);
}

void MuzzlePattern::Glow(size_t muzzle) {
    // The effect list may be shorter than the muzzle list or have gaps; such a muzzle fires
    // without a glow.
    if (muzzle < _PrefireEffect.size() && _PrefireEffect[muzzle]) _PrefireEffect[muzzle]->Play();
}

void MuzzlePattern::StopEffect() {
    // Stops every glow, so no one has to remember which muzzle was lit.
    for (const Ref<ParticleGroup>& glow : _PrefireEffect) {
        if (glow) glow->Stop();
    }
}

void ShellPattern::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_GunDir", _GunDir);
    fields("_BulletColor", _BulletColor);
}

BulletExplode& ShellPattern::Shell(Vec3 target, const Fragments& fragments) {
    // The cast throws std::bad_cast if the pool yields another kind of bullet, and TryLaunch then
    // ends the volley. The colour and fragments are set after the shell is on its way.
    auto& shell = dynamic_cast<BulletExplode&>(Straight(GetGunPos(), target));
    shell.SetColor(_BulletColor);
    shell.SetNewConfig(0.5f, fragments.speed, 0, fragments.maxSpeed, fragments.acceleration);
    return shell;
}

}  // namespace q7
