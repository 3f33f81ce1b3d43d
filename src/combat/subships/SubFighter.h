#pragma once

#include "core/entities/Character.h"

namespace q7 {

/// A wingman. It follows the ship, shares its booster level and fires on its own.
class SubFighter : public Character {
public:
    int GetCurrentBooster() const override { return m_Owner ? m_Owner->GetCurrentBooster() : 1; }
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void Fire() override;
    /// Its look is its rig's skin, not a picture by level.
    void UpdateImage() override {}

private:
    virtual BulletExplosionColor SparkColor() const { return BulletExplosionColor::NORMAL; }
};

class SubFighter1 : public SubFighter {};

class SubFighter2 : public SubFighter {
    BulletExplosionColor SparkColor() const override { return BulletExplosionColor::YELLOW; }
};

class SubFighter3 : public SubFighter {
    BulletExplosionColor SparkColor() const override { return BulletExplosionColor::BLUE; }
};

class SubFighter4 : public SubFighter {};

class SubFighter5 : public SubFighter {};

}  // namespace q7
