#pragma once

#include <vector>

#include "battle/showcase/UIBullet.h"

namespace q7 {

class PopupMapDetails;

/// A ship of the loadout popup's preview, which fires a volley every `m_FireRate` seconds while it is shown.
class UIShip : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { IsStopFire = false; }
    void OnFrame() override;

    /// Stops firing and removes the bullets in flight.
    virtual void ClearBullet();
    int BulletsInFlight() const { return static_cast<int>(m_Bullets.size()); }

protected:
    static constexpr int m_BulletAmount = 3;

    virtual void Shoot() {}
    virtual Sprite BulletSprite() const;
    PopupMapDetails& Popup() const;

    /// A bullet on the ship's list, ready to be fired. None once firing has been stopped.
    Ref<UIBullet> Load(Vec3 position, bool trail = false, std::string_view pool = UIBullet::kPool);
    Ref<UIBullet> FireUp(Vec3 position, bool trail = false, std::string_view pool = UIBullet::kPool);
    /// The bullets of a fan `totalAngle` degrees wide, one a frame in random order.
    Routine ShuffledFan(float totalAngle);
    static Vec3 FanDirection(int index, float totalAngle);

    float m_FireRate = 1;

private:
    float m_CurrentTime = 0;
    bool IsStopFire = false;
    std::vector<Ref<UIBullet>> m_Bullets;
};

}  // namespace q7
