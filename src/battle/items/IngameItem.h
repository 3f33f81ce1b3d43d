#pragma once

#include <string_view>

#include "battle/items/ItemType.h"
#include "core/entities/IngameObject.h"

namespace q7 {

class SpriteRenderer;

/// Something the ship can collect. It flies out of the kill to a hover point and sinks down the screen, unless a magnet
/// pulls it in.
class IngameItem : public IngameObject {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnFrame() override { OnRunning(); }
    void OnContactEnter(Collider& other) override;
    void Init() override;
    void Reset() override;

    /// A zero direction sends it to a random point nearby.
    void StartCharge(Vec3 direction);
    void Absorb(ObjectArg target);
    void UnAbsorb();
    /// Leaves play and returns to its pool.
    virtual void Destroy();

    ItemType GetItemType() const { return m_ItemType; }
    int GetAmount() const { return m_Amount; }

    ItemType m_ItemType = ItemType::POWER_BOOSTER;
    /// A coin's gold.
    int m_Amount = 1;
    bool IsAbsorbing = false;

protected:
    /// Units a second.
    virtual float DriftSpeed() const { return 0; }
    /// Part items and event boxes go on sinking while the game is paused; the others stand still.
    virtual bool SinksWhilePaused() const { return false; }
    virtual void OnHoverDone() { FindNewHoveringPosition(); }
    /// It has touched a border wall.
    virtual void OnLost() { Destroy(); }
    /// Keeps the present picture when there is none of that name.
    void ShowSprite(std::string_view name);

    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<SceneObject> m_AbsorbTarget;
    float m_Speed = 1;
    float m_MaxSpeed = 1;

private:
    Routine ArmCollider();
    void OnRunning();
    void OnHovering();
    void Sink();
    void FindNewHoveringPosition();
    void moveToTarget(Vec3 target);

    Ref<Collider> m_Collider;
    Vec3 m_HoveringPosition{0};
    Vec3 m_ChargeDirection{0};
    float m_Acceleration = 0;
    float m_HoverOffset = 0;
};

}  // namespace q7
