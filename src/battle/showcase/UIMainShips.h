#pragma once

#include "battle/showcase/UIShip.h"

namespace q7 {

class LaserController;

/// Fires straight up from the points of an arch.
class UIMainShip1 : public UIShip {
    void Shoot() override;
};

/// Fires a narrow fan.
class UIMainShip2 : public UIShip {
    void Shoot() override { Start(ShuffledFan(2.5f * m_BulletAmount)); }
};

/// Shows its beam all the time.
class UIMainShip3 : public UIShip {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Routine LightBeam();

    Ref<LaserController> m_LaserController;
    /// One for every ten levels of the ship.
    std::vector<Sprite> m_LaserTextures;
};

/// Fires a wide fan that bends upwards.
class UIMainShip4 : public UIShip {
    void Shoot() override;
};

/// Fires a stream of slashes in the colour of the ship's tier.
class UIMainShip5 : public UIShip {
    void Shoot() override { Start(Stream()); }
    Routine Stream();
};

}  // namespace q7
