#pragma once

#include "engine/base/Time.h"

namespace q7 {

enum class SkillState { COOLDOWN, CHARGE };

/// The timer of a main ship's special shot, which fires by itself whenever this has run out.
struct MainWeaponSkillCooldown {
    void Setup(float maxCooldown, int skillLevel) {
        m_MaxCooldownTime = m_CurrentCooldownTime = maxCooldown;
        IsHasActiveSkill = true;
        level = skillLevel;
    }
    void UpdateCooldown() {
        if (IsHasActiveSkill && m_CurrentCooldownTime > 0) m_CurrentCooldownTime -= Time::Delta();
    }
    void Reload() { m_CurrentCooldownTime = m_MaxCooldownTime; }
    bool IsGoodToDoSkill() const { return IsHasActiveSkill && m_CurrentCooldownTime <= 0; }
    /// The last second has begun, and its charge is not showing yet.
    bool IsGoodToStartEffect() const {
        return IsHasActiveSkill && m_SkillState == SkillState::COOLDOWN && m_CurrentCooldownTime < 1;
    }

    float m_MaxCooldownTime = 0;
    float m_CurrentCooldownTime = 0;
    bool IsHasActiveSkill = false;
    int level = 0;
    SkillState m_SkillState = SkillState::COOLDOWN;
};

}  // namespace q7
