/// The patterns of the bosses 2, 3 and 5.
#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// Each step is one bullet from every muzzle.
class SPBoss2BigSideShoot : public VolleyPattern {
public:
    void SetGunPosisitions(Markers muzzles) { m_GunPos = std::move(muzzles); }

private:
    void Launch(int step) override;

    Markers m_GunPos;
};

/// For a gun that is only there to be shot at: it fires nothing.
class SPBoss2BigCenterShoot : public ShootPattern {
public:
    void Shoot() override {}
};

/// Missiles that drop from the tubes and veer off to either side.
class SPBoss3MissileShoot : public VolleyPattern {
public:
    SPBoss3MissileShoot() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    float m_RangeRotate = 10;
};

/// Bullets that leave along the barrel and turn to the ship once.
class SPBoss5MiniSideGunShoot : public VolleyPattern {
public:
    SPBoss5MiniSideGunShoot() { m_ReportsStart = false; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    float m_RotatingHalfChasingSpeed = 120;
};

/// Bullets of twice the size, along the barrel.
class SPBoss5BigCenterGunShoot : public VolleyPattern {
public:
    SPBoss5BigCenterGunShoot() {
        m_ReportsStart = false;
        m_CopiesCameraFlag = false;
    }

private:
    void Launch(int step) override;
};

/// Crosses of four bullets, each turned a little further than the last.
class SPBoss5BigCenterGunShoot2 : public VolleyPattern {
    int StepCount() override { return 4 * GetBulletAmount(); }
    float StepTime() const override { return 0.02f; }
    void Launch(int step) override;

    float m_FirstAngle = 0;
};

/// A stream along the barrel, wherever that points at the moment.
class SPBoss5MiniGunShoot : public VolleyPattern {
public:
    SPBoss5MiniGunShoot() { m_CopiesCameraFlag = false; }

private:
    void Launch(int step) override;
};

}  // namespace q7
