/// Enemy patterns that release several bullets at a time.
#pragma once

#include "combat/patterns/ShootPattern.h"

namespace q7 {

/// Straight down from three muzzles at once.
class Tower3ShotPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

protected:
    virtual int MuzzleCount() const { return 3; }

private:
    std::vector<Ref<SceneObject>> GunPos;
};

/// The same from two.
class Tower4ShotPattern : public Tower3ShotPattern {
    int MuzzleCount() const override { return 2; }
};

/// Pairs of bullets that curve apart, from one pair of muzzles after another.
class SPEnemy110Shoot : public ShootPattern {
public:
    void Shoot() override;
    void SetLeftSideGunPos(std::vector<Ref<SceneObject>> muzzles) { m_LeftSideGunPos = std::move(muzzles); }
    void SetRightSideGunPos(std::vector<Ref<SceneObject>> muzzles) { m_RightSideGunPos = std::move(muzzles); }

private:
    bool FireArc(const std::vector<Ref<SceneObject>>& muzzles, int index, int side);

    std::vector<Ref<SceneObject>> m_LeftSideGunPos;
    std::vector<Ref<SceneObject>> m_RightSideGunPos;
};

/// A row of homing missiles that share the weapon's damage.
class SPEnemy110Shoot2 : public ShootPattern {
public:
    void Shoot() override;
    void ConfigBullet(Ref<Bullet> bullet) override;
};

/// Bullets that leave along the pattern's own up axis and then swing round to the ship.
class SPEnemy111Shoot : public ShootPattern {
public:
    void Shoot() override;
};

/// Two rings that fly out, come back and spiral in.
class SPEnemy116CircleShoot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    void FireRing(Vec3 gun, Vec3 center, float range);

    float m_StartAngle = 0;
};

/// Fires its bullets in lines, each line in one frame.
class NWayPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;

protected:
    explicit NWayPattern(float nextLineDelay) : _NextLineDelay(nextLineDelay) {}

    /// Ends with OnShotDone, early if a bullet fails.
    Routine Lines(int count, int ways);
    virtual bool FireWay(int way, int ways) = 0;

private:
    float _NextLineDelay;
};

/// Lines of `_WayNum` snaking bullets.
class Enemy112ShotPattern : public NWayPattern {
public:
    Enemy112ShotPattern() : NWayPattern(0.1f) {}

    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    bool FireWay(int way, int ways) override;

    int _WayNum = 4;
    /// Counter-clockwise, unlike the other patterns' angles.
    float _CenterAngle = 180;
    float _WaveRangeSize = 40;
    float _WaveSpeed = 10;
    float _BetweenAngle = 10;
};

class SPEnemy112Shoot : public Enemy112ShotPattern {};

/// `m_TotalWay` lines as wide as the weapon's count, each aimed at the ship.
class Enemy150ShotPattern1 : public NWayPattern {
public:
    Enemy150ShotPattern1() : NWayPattern(0.3f) {}

    void Describe(Fields& fields) override;
    void Shoot() override;
    Vec3 GetFireDirection() override { return PlayerPosition() - Position(); }

protected:
    virtual float CenterAngle() { return AimAngle(); }

private:
    bool FireWay(int way, int ways) override;

    int m_TotalWay = 0;
    float m_ShiftAngle = 13.5f;
};

/// The same, but every line keeps the aim of the first.
class Enemy158ShotPattern : public Enemy150ShotPattern1 {
public:
    void Shoot() override;
    Vec3 GetFireDirection() override { return PlayerPosition() - GetGunPos(); }

private:
    float CenterAngle() override { return m_FirstAim; }

    float m_FirstAim = 0;
};

/// The weapon's count in lines of `_WayNum`, each aimed at the ship.
class Enemy150ShotPattern2 : public NWayPattern {
public:
    Enemy150ShotPattern2() : NWayPattern(0.1f) {}

    void Describe(Fields& fields) override;
    void Shoot() override;
    Vec3 GetFireDirection() override { return PlayerPosition() - Position(); }

private:
    bool FireWay(int way, int ways) override;

    int _WayNum = 5;
    float _BetweenAngle = 10;
};

}  // namespace q7
