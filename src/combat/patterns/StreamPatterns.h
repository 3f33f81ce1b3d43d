/// Patterns that fire their bullets one after another.
#pragma once

#include <optional>

#include "combat/patterns/ShootPattern.h"

namespace q7 {

class Path;

/// A pattern that takes its weapon's count on its first frame and keeps it for the object's life, through the pool too.
class FixedCountPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

protected:
    /// A shot that comes before the first frame takes the count then.
    int FixedCount();

    Vec3 _BulletScale = kOne;

private:
    std::optional<int> m_FixedCount;
};

/// At an aiming point on the template.
class SPStraight : public FixedCountPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    Ref<SceneObject> _TargetDirect;
};

/// Along the weapon's aim, with a fixed count.
class SPStraightShoot2 : public FixedCountPattern {
public:
    void Shoot() override;
};

/// Along the weapon's aim.
class SPStraightShoot3 : public ShootPattern {
public:
    void Shoot() override;
};

/// Along the weapon's aim, from where the gun was when the shot began.
class SPStraightShoot4 : public ShootPattern {
public:
    void Shoot() override;
};

/// Every bullet at the player, from the pattern's own position.
class SpLinearLockon : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;
    Vec3 GetGunPos() override { return Position(); }

private:
    Vec3 _BulletScale = kOne;
};

/// A sputtering burst close to the aim. It reports no start, and one bullet for the whole shot.
class SPRandomSpiralShoot : public ShootPattern {
public:
    void Shoot() override { Start(Sputter()); }

private:
    Routine Sputter();
};

/// A wide spray in the player's direction. It reports no start.
class SPRandomAimingShoot : public ShootPattern {
public:
    void Shoot() override;
};

/// A bullet a frame, each curving off to a random side.
class SPArcShoot : public ShootPattern {
public:
    void Shoot() override { Start(Arcs()); }

private:
    Routine Arcs();
};

/// Bullets that fly along a path; each shot takes the next path.
class SPMovePath : public FixedCountPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Follow()); }

private:
    Routine Follow();

    std::vector<Ref<Path>> paths;
    size_t m_PathIndex = 0;
};

/// Bullets that leave towards `_GunDir`, bend a little, and steer at the player from `_TimeStart` to `_TimeEnd`.
class SPShootMoveRotate : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;
    Vec3 GetFireDirection() override { return _GunDir->Position() - GetGunPos(); }

private:
    Vec3 RandomBend() const;

    Ref<SceneObject> _GunDir;
    bool _IsRangeX = false;
    bool _IsRangeY = false;
    float _RangeDelta = 0;
    float _TimeStart = 0;
    float _TimeEnd = 0;
};

/// Shells that steer at the player and burst into fragments.
class SPExplode : public FixedCountPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    bool FireShell();

    BulletExplodeType _ExplodeType = BulletExplodeType::CircleExplode;
    int _ExplodeAmountClone = 4;
    float _damageRate = 0.5f;
    float _speed = 6;
    float _minSpeed = 0;
    float _maxSpeed = 6;
    float _accelSpeed = 0;
    Ref<SceneObject> _TargetDirect;
    Color _BulletColor;
};

}  // namespace q7
