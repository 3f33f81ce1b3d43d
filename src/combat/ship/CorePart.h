#pragma once

#include <string_view>

#include "core/entities/BuffInfo.h"
#include "core/entities/CharacterPart.h"

namespace q7 {

class Animator;
class ParticleSystem;
class ShieldAura;

/// The ship's core power: an active power on a cooldown (1 heals, 2 fires a clearing ring, 3 shields), a passive buff
/// from the core's skill, and the one timer that all of the ship's shields share.
class CorePart : public CharacterPart {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void ChangePart(int id, int level, int rank, float value1, float value2) override;

    /// Without `isCooldown` the power fires whatever its cooldown, and does not restart it.
    void ActiveCorePower(bool isCooldown);
    void ActiveHP();
    void ActiveClearBullet(bool isPassive);
    void ActiveShield();
    void ActiveShield(float seconds, bool isPassive);
    /// False if another shield is running.
    bool ActiveBlueShield(float seconds);
    bool IsBlocking() const { return m_CurrentBlockTime > 0; }
    void TriggerShieldAnim(std::string_view trigger);
    void SetShieldAuraColor(Color color);
    /// Replaces the owner's passive buff by this core's.
    void OnExecutePowerCore();
    /// Percent of the maximum HP a second.
    float GetRegeneration() const;
    float GetCooldownLeft() const { return m_CooldownTime; }

private:
    void UpdateImage();
    void OnInitBuff();
    bool TakePassiveTurn();
    void StartShieldTime(float seconds);
    void RunShieldTime();
    float GetStrength() const;
    float GetFullCooldown() const;

    Ref<Animator> m_ShieldAnimator;
    Ref<SceneObject> m_SuperShield;
    Ref<ShieldAura> m_ShieldAura;
    Ref<ParticleSystem> m_HealingEffect;
    BuffInfo m_BuffInfo;
    int m_AddedBuffID = -1;
    float m_CurrentBlockTime = 0;
    float m_MaxBlockTime = 0;
    float m_CooldownTime = 60;
    float m_PassiveCooldownTime = 1;
};

}  // namespace q7
