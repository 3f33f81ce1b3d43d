/// The base of everything that takes part in a fight: an entity id, hit points and a side.
#pragma once

#include "core/framework/Telegram.h"
#include "data/ActorKinds.h"
#include "engine/scene/Component.h"

namespace q7 {

/// Anything that can be hit.
class ITakenDamage {
public:
    virtual ~ITakenDamage() = default;
    virtual void OnHit(int damage, Vec3 hitPosition) = 0;
    virtual void OnHit(int damage) = 0;
};

class IngameObject : public Component, public ITakenDamage {
public:
    void Describe(Fields& fields) override;

    virtual void Init() {}
    /// True if the message was handled.
    virtual bool HandleMessage(const Telegram& /*telegram*/) { return false; }
    /// Takes a fresh id and enters the registry.
    virtual void RegisterInScene();
    /// Cleans up before the object goes back to its pool.
    virtual void Reset() {}
    /// What has no life of its own, such as a bullet or an item, counts as dead and is never a target.
    virtual bool IsDead() const { return true; }
    void OnHit(int /*damage*/, Vec3 /*hitPosition*/) override {}
    void OnHit(int /*damage*/) override {}

    int ID() const { return m_ID; }
    void UnregisterInScene();
    /// 0 without a maximum.
    float GetCurrentHpPercentage() const;

    /// -1 while not registered. A ship part keeps its catalogue id here instead.
    int m_ID = -1;
    int m_MaxHp = 0;
    int m_HP = 0;
    /// The range queries never pick it.
    bool IsHideOnRadar = false;
    bool IsInSideCamera = false;
    IngameType m_IngameType = IngameType::ALLIANCE;
};

/// What homing bullets chase when they find nothing else.
class DummyTarget : public IngameObject {
public:
    void OnCreate() override;
    bool IsDead() const override { return false; }
};

}  // namespace q7
