#pragma once

#include "engine/base/Math.h"

namespace q7 {

/// All that a shot pattern may ask of its weapon.
class IWeaponInterface {
public:
    virtual ~IWeaponInterface() = default;

    virtual Vec3 GetGunPos() = 0;
    virtual Vec3 GetFireDirection() = 0;
    virtual int GetBulletAmount() = 0;
    virtual int GetDamage() = 0;
};

}  // namespace q7
