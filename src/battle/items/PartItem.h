#pragma once

#include <vector>

#include "battle/items/IngameItem.h"
#include "data/ActorKinds.h"
#include "engine/render/Sprite.h"

namespace q7 {

class ParticleSystem;

/// Swaps the main ship, the sub-ships or the core power for the rest of the game. No magnet pulls it.
class PartItem : public IngameItem {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Destroy() override;

    void SetPart(int id, PartType type);
    void SetPartID(int id) { m_MachineID = id; }
    void SetPartType(PartType type) { m_PartType = type; }
    int GetMachineID() const { return m_MachineID; }
    PartType GetPartType() const { return m_PartType; }

    PartType m_PartType = PartType::MAIN;
    int m_MachineID = 0;

private:
    float DriftSpeed() const override { return 1.5f; }
    bool SinksWhilePaused() const override { return true; }
    void OnLost() override;
    void UpdateImage();

    Ref<SceneObject> m_AuraItem;
    Ref<ParticleSystem> m_SparkParticle, m_GlowParticle;
    Ref<SceneObject> m_BorderShipItem, m_BorderSubShip, m_BorderPowerCore;
    std::vector<Ref<SpriteRenderer>> m_PowerCoreCircles;
    std::vector<Sprite> m_PowerCoreCircleSprites;
};

}  // namespace q7
