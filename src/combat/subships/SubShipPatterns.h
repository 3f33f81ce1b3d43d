/// How the five sub-ships fire.
#pragma once

#include "combat/patterns/ShootPattern.h"
#include "engine/physics/Physics.h"

namespace q7 {

class LineRenderer;

/// Its bullets are drawn behind the ships, and each deals a share of the weapon's damage.
class SubShipPattern : public ShootPattern {
public:
    void ConfigBullet(Ref<Bullet> bullet) override;
    /// The sub-ship's skill; 0 without it.
    void SetSpecialShoot(int skillLevel) { m_SkillLevel = skillLevel; }
    bool IsSpecialShoot() const { return m_SkillLevel > 0; }

protected:
    /// In percent.
    virtual int DamageShare() { return 100; }

    int m_SkillLevel = 0;
};

/// A rack of homing bombs.
class SPSubShipShoot1 : public SubShipPattern {
public:
    void Shoot() override;

private:
    int DamageShare() override;
};

/// A straight burst. With the skill each round breaks into four.
class SPSubShipShoot2 : public SubShipPattern {
public:
    void Shoot() override;

    int m_SpecialShootDamagePercentage = 0;

private:
    int DamageShare() override;
    bool FireRound();
    void Split(Ref<SceneObject> round);

    std::string m_BulletSpriteName;
};

/// A plain straight burst.
class SPSubShipShoot3 : public SubShipPattern {
public:
    void Shoot() override;
};

/// A quick run of needles towards `Dir`.
class SPSubShipShoot4 : public SubShipPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    int DamageShare() override;

    Ref<SceneObject> Dir;
};

/// A beam to the top of the view that hurts everything on it in every frame. With the skill a comet goes ahead of it.
class SPSubShipShoot5 : public SubShipPattern {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { StopFire(); }
    void Shoot() override;
    /// At full damage, and on the bullets' layer, over the ships.
    void ConfigBullet(Ref<Bullet> bullet) override { ShootPattern::ConfigBullet(bullet); }

    void StopFire() { SwitchLaser(false); }

private:
    Routine Beam();
    void FireComet();
    void SwitchLaser(bool on);
    /// Puts the sparks where the beam meets the nearest thing it hurts, or hides them.
    void ShowImpact(const RayHit* hit);

    int m_LaserMaskLayer = Physics::kAllLayers;
    Ref<LineRenderer> Laser;
    /// Sparks that mark where the beam strikes.
    Ref<SceneObject> m_Impact;
    Ref<SceneObject> StartPoint;
    Ref<SceneObject> TopTransform;
    bool IsLaserFire = false;
    /// Fixed on the first frame.
    int damage = 0;
    float laserWidth = 1;
    std::vector<RayHit> m_Hits;
};

/// Strikes its targets at once, each half as hard as the one before.
class SPLightningShoot : public ShootPattern {
public:
    void Shoot() override;

    void AddTarget(Ref<ITakenDamage> target) { m_Targets.push_back(target); }
    void ClearTargets() { m_Targets.clear(); }

private:
    Routine Linger();

    std::vector<Ref<ITakenDamage>> m_Targets;
};

}  // namespace q7
