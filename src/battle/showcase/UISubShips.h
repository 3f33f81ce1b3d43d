#pragma once

#include "battle/showcase/UIShip.h"

namespace q7 {

class ThunderEffect;

/// The weapon of one wing of the preview.
class UISubShip : public UIShip {
protected:
    Sprite BulletSprite() const override;
    /// Shows a beam, and hides it `seconds` later whatever has happened since.
    void Flash(Ref<SceneObject> beam, float seconds);
};

/// Fires one bullet with a trail.
class UISubShip1 : public UISubShip {
    void Shoot() override { FireUp(Position(), true); }
};

/// Fires a stream.
class UISubShip2 : public UISubShip {
    void Shoot() override { Start(Stream()); }
    Routine Stream();
};

/// Throws a bolt of lightning.
class UISubShip3 : public UISubShip {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void ClearBullet() override;

private:
    void Shoot() override;

    Ref<ThunderEffect> m_LightningLine;
    /// In the ship's own space.
    Vec3 startPoint{0}, endPoint{0};
};

/// Fires a narrow fan.
class UISubShip4 : public UISubShip {
    void Shoot() override { Start(ShuffledFan(1.5f * m_BulletAmount)); }
};

/// Flashes a laser line.
class UISubShip5 : public UISubShip {
public:
    void Describe(Fields& fields) override;
    void ClearBullet() override;

private:
    void Shoot() override { Flash(laser, 2); }

    Ref<SceneObject> laser;
};

}  // namespace q7
