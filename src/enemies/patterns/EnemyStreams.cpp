#include "enemies/patterns/EnemyStreams.h"

#include "combat/bullets/BulletExplode.h"
#include "combat/patterns/StreamPatterns.h"
#include "core/framework/Utilss.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Vec3 JitterX(float range) {
    return kRight * Random::Range(-range, range);
}

}  // namespace

/// One bullet for each tick of the fire rate, as many as the weapon had on this object's first frame.
class StreamPattern : public FixedCountPattern {
public:
    void Shoot() override {
        OnStartShoot();
        if (!HasMarkers()) Log::Error("{} lacks a muzzle or an aiming point", Self().FullName());
        Start(Stream(HasMarkers() ? FixedCount() : 0, m_FireRate, [this](int index) {
            const Ref<Bullet> bullet = WithCameraFlag(Launch(index));
            if (bullet) OnBulletAppear();
            return bullet;
        }));
    }

protected:
    /// Whether the template has set every object that Launch reads.
    virtual bool HasMarkers() const { return true; }
    /// None when the pool has no bullet.
    virtual Ref<Bullet> Launch(int index) = 0;

    Ref<Bullet> LaunchStraight(Vec3 target) {
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
        if (bullet) bullet->FireTowardTarget(target);
        return bullet;
    }

    /// The bullet steers at the ship between those seconds of its flight.
    static Ref<Bullet> Steer(Ref<Bullet> bullet, Vec3 direction, float from, float until, Vec3 bend = kZero) {
        if (!bullet) return nullptr;
        bullet->OnMoveRotate(direction, bend);
        bullet->SetFollowMoveRotate(from, until);
        return bullet;
    }
};

/// A stream towards an aiming point on the template.
class AimedStreamPattern : public StreamPattern {
public:
    void Describe(Fields& fields) override {
        StreamPattern::Describe(fields);
        fields("_TargetDirect", _TargetDirect);
    }

protected:
    bool HasMarkers() const override { return static_cast<bool>(_TargetDirect); }
    Vec3 Target() const { return _TargetDirect->Position(); }
    Ref<BulletExplode> SpawnShell() {
        return SpawnBullet("BulletExplode", GetGunPos(), _BulletScale).As<BulletExplode>();
    }

private:
    Ref<SceneObject> _TargetDirect;
};

/// A wide spray about `_Dir`.
class Enemy129ShootPattern1 : public StreamPattern {
public:
    void Describe(Fields& fields) override {
        StreamPattern::Describe(fields);
        fields("m_RangeRotate", m_RangeRotate);
        fields("_Dir", _Dir);
    }

private:
    bool HasMarkers() const override { return static_cast<bool>(_Dir); }
    Ref<Bullet> Launch(int /*index*/) override { return LaunchStraight(_Dir->Position() + JitterX(m_RangeRotate)); }

    /// World units to each side of the aiming point.
    float m_RangeRotate = 15;
    Ref<SceneObject> _Dir;
};

/// Seekers that steer for a long time.
class Enemy146ShotPatern : public StreamPattern {
public:
    void Describe(Fields& fields) override {
        StreamPattern::Describe(fields);
        fields("_Pos", _Pos);
        fields("_Target", _Target);
    }

private:
    bool HasMarkers() const override { return _Pos && _Target; }
    Ref<Bullet> Launch(int /*index*/) override {
        return Steer(SpawnBullet(_Pos->Position()), _Target->Position() - _Pos->Position(), 0.3f, 2);
    }

    Ref<SceneObject> _Pos;
    Ref<SceneObject> _Target;
};

/// Seekers that drop and steer briefly.
class Enemy150ShotPattern : public StreamPattern {
    Ref<Bullet> Launch(int /*index*/) override { return Steer(SpawnBullet(GetGunPos()), kDown, 0.15f, 0.7f); }
};

/// Seekers from two muzzles in turn.
class Enemy156ShotPattern : public StreamPattern {
public:
    void Describe(Fields& fields) override {
        StreamPattern::Describe(fields);
        fields("_Pos1", _Pos1);
        fields("_Pos2", _Pos2);
        fields("_Dir1", _Dir1);
        fields("_Dir2", _Dir2);
    }

private:
    bool HasMarkers() const override { return _Pos1 && _Pos2 && _Dir1 && _Dir2; }
    Ref<Bullet> Launch(int index) override {
        const Vec3 muzzle = (index % 2 == 0 ? _Pos1 : _Pos2)->Position();
        const Vec3 aim = (index % 2 == 0 ? _Dir1 : _Dir2)->Position();
        return Steer(SpawnBullet(muzzle), aim - muzzle, 0.3f, 1.3f);
    }

    Ref<SceneObject> _Pos1, _Pos2;
    Ref<SceneObject> _Dir1, _Dir2;
};

/// A loose spray at the ship.
class Enemy157ShotPattern : public StreamPattern {
public:
    void Describe(Fields& fields) override {
        StreamPattern::Describe(fields);
        fields("_Pos", _Pos);
    }

private:
    bool HasMarkers() const override { return static_cast<bool>(_Pos); }
    Ref<Bullet> Launch(int /*index*/) override {
        const Ref<Bullet> bullet = SpawnBullet(_Pos->Position() + JitterX(0.2f));
        return Steer(bullet, PlayerPosition() - _Pos->Position() + JitterX(2), 0, 0);
    }

    Ref<SceneObject> _Pos;
};

/// A narrow spray.
class Enemy161ShotPattern : public AimedStreamPattern {
    Ref<Bullet> Launch(int /*index*/) override { return LaunchStraight(Target() + JitterX(0.3f)); }
};

/// Shells that burst into a random spray.
class Enemy175ShootPattern : public AimedStreamPattern {
    Ref<Bullet> Launch(int /*index*/) override {
        const Ref<BulletExplode> shell = SpawnShell();
        if (!shell) return nullptr;
        shell->FireTowardTarget(Target());
        shell->SetColor(kWhite);
        shell->SetupBulletExplode(10, BulletExplodeType::RandomExplode, "Bullet_5", "bullet_14",
                                  Random::Range(0.5f, 0.9f), false);
        return shell;
    }
};

/// Shells that burst into a ring.
class Enemy176ShootPattern : public AimedStreamPattern {
public:
    void Describe(Fields& fields) override {
        AimedStreamPattern::Describe(fields);
        fields("_BulletColor", _BulletColor);
    }

protected:
    Color _BulletColor;

private:
    Ref<Bullet> Launch(int /*index*/) override {
        const Ref<BulletExplode> shell = SpawnShell();
        if (!shell) return nullptr;
        shell->FireTowardTarget(Target());
        shell->SetColor(_BulletColor);
        shell->SetupBulletExplode(10, BulletExplodeType::CircleExplode, "Bullet_5", "bullet_20",
                                  Random::Range(0.3f, 0.9f), false);
        return shell;
    }
};

/// Steering shells that burst into a small ring of half their damage.
class Enemy177ShootPattern : public Enemy176ShootPattern {
    Ref<Bullet> Launch(int /*index*/) override {
        const Ref<BulletExplode> shell = SpawnShell();
        if (!shell) return nullptr;
        Steer(shell, Target() - GetGunPos(), 0.2f, 1, JitterX(0.3f));
        shell->SetColor(_BulletColor);
        shell->SetNewConfig(0.5f, 5, 0, 6, 5);
        shell->SetupBulletExplode(5, BulletExplodeType::CircleExplode, "Bullet_5", "bullet_14",
                                  Random::Range(0.3f, 1.0f), true);
        return shell;
    }
};

/// Seekers that fan out before they steer.
class Enemy184ShootPartern : public AimedStreamPattern {
    Ref<Bullet> Launch(int /*index*/) override {
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos(), _BulletScale);
        return Steer(bullet, Target() - GetGunPos(), 0.5f, 1.5f, JitterX(1));
    }
};

/// Bullets that leave along the barrel and bend into evenly spaced lanes, in random order.
class Enemy126Shoot : public ShootPattern {
public:
    void Shoot() override {
        constexpr float kWidth = 1.4f;
        OnStartShoot();
        const int count = GetBulletAmount();
        std::vector<float> lanes;
        lanes.reserve(std::max(count, 0));
        for (int i = 0; i < count; ++i)
            lanes.push_back(kWidth / static_cast<float>(count) * static_cast<float>(i) - kWidth / 2);
        Utilss::Shuffle(lanes);
        Start(Stream(count, m_FireRate, [this, lanes, gun = GetGunPos()](int i) {
            const Ref<Bullet> bullet = WithCameraFlag(SpawnBullet(gun));
            if (!bullet) return false;
            bullet->OnMoveRotate(gun - Position(), kRight * lanes[i]);
            OnBulletAppear();
            return true;
        }));
    }
};

void RegisterEnemyStreams(ComponentRegistry& registry) {
    registry.Add<Enemy126Shoot, Enemy129ShootPattern1, Enemy146ShotPatern, Enemy150ShotPattern, Enemy156ShotPattern,
                 Enemy157ShotPattern>();
    registry.Add<Enemy161ShotPattern, Enemy175ShootPattern, Enemy176ShootPattern, Enemy177ShootPattern,
                 Enemy184ShootPartern>();
}

}  // namespace q7
