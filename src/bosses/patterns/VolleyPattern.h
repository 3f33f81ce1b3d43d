#pragma once

#include <optional>
#include <vector>

#include "combat/patterns/ShootPattern.h"

namespace q7 {

class ParticleGroup;

/// A shot of the weapon's bullet amount in steps `m_FireRate` apart. A member says only what one step launches.
class VolleyPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Shoot() override { Start(RunVolley()); }

protected:
    /// Places on the boss, such as muzzles and aim points.
    using Markers = std::vector<Ref<SceneObject>>;

    /// The seconds of flight between which a turning bullet steers at the ship.
    struct Homing {
        float from = 0, until = 0;
    };

    virtual int StepCount() { return BulletCount(); }
    /// The weapon's bullet amount: at every shot, or with m_KeepsFirstCount as it was on the first frame, for the
    /// pooled object's whole life.
    int BulletCount();
    virtual float StepTime() const { return m_FireRate; }
    /// May throw for a marker or bullet that is missing: that is logged, and the volley ends with its shot done.
    virtual void Launch(int step) = 0;
    /// After a step's wait.
    virtual void OnStepOver() {}

    // These give the bullet, on its way, and leave OnBulletAppear to the caller.
    Bullet& Straight(Vec3 from, Vec3 target);
    Bullet& Turning(Vec3 from, Vec3 direction, Vec3 change, Homing homing);

    static size_t AnyIndex(const Markers& markers) { return Random::Range(0, static_cast<int>(markers.size())); }
    static float Scatter(float range) { return Random::Range(-range, range); }

    Vec3 _BulletScale = kOne;
    /// The pool to take bullets from in place of the record's.
    std::string m_PoolOverride;
    /// While off, the weapon never counts as busy.
    bool m_ReportsStart = true;
    bool m_KeepsFirstCount = false;
    /// The bullets move with the camera as the record says; otherwise they leave that to the member.
    bool m_CopiesCameraFlag = true;

private:
    Routine RunVolley();
    bool TryLaunch(int step);
    Bullet& Take(Vec3 from);

    std::optional<int> m_FirstCount;
};

/// Fires from a random muzzle each step, which glows until the step is over.
class MuzzlePattern : public VolleyPattern {
public:
    void Describe(Fields& fields) override;
    void StopEffect();

protected:
    void OnStepOver() override { StopEffect(); }
    void Glow(size_t muzzle);

    Markers _GunPos;
    /// An aim point for each muzzle.
    Markers _GunDir;

private:
    std::vector<Ref<ParticleGroup>> _PrefireEffect;
};

class BulletExplode;

/// Fires shells that burst into fragments with half their damage.
class ShellPattern : public VolleyPattern {
public:
    ShellPattern() { m_PoolOverride = "BulletExplode"; }
    void Describe(Fields& fields) override;

protected:
    struct Fragments {
        float speed = 6, maxSpeed = 7, acceleration = 5;
    };
    /// The caller sets up the burst.
    BulletExplode& Shell(Vec3 target, const Fragments& fragments);

    Ref<SceneObject> _GunDir;

private:
    Color _BulletColor;
};

}  // namespace q7
