/// Two heads with lightning between them. Each is a target of its own, and the loss of either ends the lightning.
#pragma once

#include "enemies/RosterEnemy.h"

namespace q7 {

class Enemy119 : public RosterEnemy {
public:
    Enemy119() : RosterEnemy(EnemyType::TOWER, Death::Shakes) {}

    void Describe(Fields& fields) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Battlecry() override { IsHideOnRadar = true; }
    void OnRunning() override;
    bool IsReadyToShoot() override { return true; }
    void StopFire() override;
    /// Pays score and drops, but is no kill and never starts the win check.
    void OnStartDead() override;
    void Reset() override;

    /// In the world.
    void SetHeadPoints(Vec3 first, Vec3 second);

private:
    void OnHeadDestroyed(MainPart& head);
    bool HasHeads() const { return m_Head1 && m_Head2; }

    Ref<MainPart> m_Head1;
    Ref<MainPart> m_Head2;
    Ref<SceneObject> m_LightningLine;
};

}  // namespace q7
