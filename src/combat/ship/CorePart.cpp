/*
 * Runs the ship's core: an active power, a passive buff and a shield timer, with the cooldown and
 * the shield shown on the HUD. ActiveCorePower checks the cooldown and picks the power by part id,
 * while OnFrame counts down the cooldown, the shield and the passive pause. Shields of either kind
 * start in StartShieldTime and end in RunShieldTime, so one runs at a time. init leaves the buff
 * at NONE; OnExecutePowerCore gives the owner its buff, and ChangePart calls it.
 */
#include "combat/ship/CorePart.h"

#include "battle/hud/PanelIngame.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "combat/ship/ShieldAura.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/PartSprite.h"
#include "core/framework/Utilss.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/PartInfo.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr int kHealCore = 1;
constexpr int kRingCore = 2;
constexpr int kShieldCore = 3;
constexpr float kFirstCooldown = 0.1f;
constexpr float kPassivePause = 1;

struct PassiveSkill {
    int skillID;
    BuffTypeID buff;
};
constexpr std::array kPassiveSkills{PassiveSkill{16, BuffTypeID::REGEN}, PassiveSkill{17, BuffTypeID::SLASH_CHANCE},
                                    PassiveSkill{18, BuffTypeID::BLOCK_CHANCE}};

constexpr int kRingGroups = 4;
constexpr int kRingGroupBullets = 3;
constexpr int kRingGroupStep = 90;
constexpr int kRingBulletStep = 30;
constexpr int kRingDamage = 100;
constexpr float kRingMaxSpeed = 30;
constexpr float kRingAcceleration = 20;

Ref<PanelIngame> Hud() {
    return GUIManager::Instance()->GetPanelIngame();
}

}  // namespace

void CorePart::Describe(Fields& fields) {
    CharacterPart::Describe(fields);
    fields("m_ShieldAnimator", m_ShieldAnimator);
    fields("m_SuperShield", m_SuperShield);
    fields("m_ShieldAura", m_ShieldAura);
    fields("m_HealingEffect", m_HealingEffect);
}

void CorePart::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                    bool /*isFixedPosition*/) {
    // Set before the base init, so that it already sees the right type.
    m_PartType = PartType::COREPOWER;
    CharacterPart::init(id, level, rank, value1, value2, owner, false);
    m_BuffInfo.Init(BuffTypeID::NONE, 0, true);
    UpdateImage();
    Self().SetLocalPosition(kZero);
    // OnFrame skips the HUD once the cooldown is 0, so this short start still gives it an update
    // down to 0.
    m_CooldownTime = kFirstCooldown;
}

void CorePart::ChangePart(int id, int level, int rank, float value1, float value2) {
    CharacterPart::ChangePart(id, level, rank, value1, value2);
    UpdateImage();
    OnExecutePowerCore();
}

void CorePart::UpdateImage() {
    if (m_PartSprite) {
        m_PartSprite->SetSprite(SpriteManager::Instance()->GetSpriteByName("shield_" + std::to_string(m_ID) + "_1"));
    }
}

void CorePart::SetShieldAuraColor(Color color) {
    if (m_ShieldAura) m_ShieldAura->UpdateColor(color);
}

// Level 1 already includes one increase: a base of 10 and a step of 2 give 20 at level 5. The
// result is a percentage for healing and seconds for the shield.
float CorePart::GetStrength() const {
    return m_PartInfo->value2 + m_PartInfo->increaseValue2 * static_cast<float>(m_Level);
}

float CorePart::GetFullCooldown() const {
    return m_PartInfo->value3 + m_PartInfo->increaseValue3 * static_cast<float>(m_Level);
}

float CorePart::GetRegeneration() const {
    return m_ID == kHealCore ? Profile().GetPartValue2(kHealCore, PartType::COREPOWER) : 0;
}

void CorePart::OnExecutePowerCore() {
    // -1 means that no buff was added yet. The old buff is removed before its id is overwritten,
    // or it could no longer be found.
    if (m_AddedBuffID != -1) m_Owner->RemoveBuff(m_AddedBuffID);
    OnInitBuff();
    m_AddedBuffID = m_Owner->AddBuff(m_BuffInfo);
    m_Owner->ReExecuteAllBuff();
}

void CorePart::OnInitBuff() {
    for (const auto& [skillID, buff] : kPassiveSkills) {
        if (m_PartInfo && m_PartInfo->skillID == skillID)
            m_BuffInfo.Init(buff, Profile().GetSkillValueByID(skillID), true);
    }
}

void CorePart::OnFrame() {
    if (IsGamePaused() || !m_PartInfo) return;
    if (m_PassiveCooldownTime > 0) m_PassiveCooldownTime -= Time::Delta();
    // Runs before the return below, since a shield has to count down even when the power is ready.
    if (IsBlocking()) RunShieldTime();
    if (m_CooldownTime <= 0) return;
    // Clamped, so the last update shows exactly 0. With 3 of 12 seconds left the HUD gets 0.25.
    m_CooldownTime = std::max(0.0f, m_CooldownTime - Time::Delta());
    const float full = GetFullCooldown();
    Hud()->SetSkillCooldownTime(full > 0 ? m_CooldownTime / full : 0);
}

void CorePart::ActiveCorePower(bool isCooldown) {
    if (!m_PartInfo || m_Owner->IsDead()) return;
    if (isCooldown) {
        if (m_CooldownTime > 0) return;
        m_CooldownTime = GetFullCooldown();
    }
    if (m_PartInfo->id == kHealCore) ActiveHP();
    if (m_PartInfo->id == kRingCore) ActiveClearBullet(false);
    if (m_PartInfo->id == kShieldCore) ActiveShield();
}

void CorePart::ActiveHP() {
    // The strength is cut to a whole percent first, and the product is divided last: 12.9 on a
    // maximum of 250 heals 250 * 12 / 100 = 30.
    m_Owner->AddHp(m_Owner->GetMaxHp() * static_cast<int>(GetStrength()) / 100);
    if (const Ref<Fighter> ship = m_Owner.As<Fighter>()) ship->UpdatePlayerUIHPBar();
    if (m_HealingEffect) m_HealingEffect->Play();
}

// Asking spends the turn: a success holds back passive shields and rings alike for kPassivePause
// seconds.
bool CorePart::TakePassiveTurn() {
    if (m_PassiveCooldownTime > 0) return false;
    m_PassiveCooldownTime = kPassivePause;
    return true;
}

void CorePart::ActiveClearBullet(bool isPassive) {
    if (isPassive && !TakePassiveTurn()) return;
    const Vec3 center = m_Owner->Position();
    // Four groups of three, 30 degrees apart from -30: an empty pool ends only its group.
    for (int group = 0; group < kRingGroups; ++group) {
        for (int i = 0; i < kRingGroupBullets; ++i) {
            const Ref<Bullet> bullet = Bullet::Take("Bullet_4", center);
            if (!bullet) break;
            bullet->InitBullet(kRingDamage, 0, kRingMaxSpeed, 0, kRingAcceleration, BulletType::STRAIGHT,
                               IngameType::ENEMY, "", 0, 0);
            bullet->IsClearBullet = true;
            // Group 1 gives 60, 90 and 120 degrees; the four groups together close the circle in
            // twelve steps of 30.
            const float angle = static_cast<float>(group * kRingGroupStep + (i - 1) * kRingBulletStep);
            bullet->FireTowardTarget(center + Utilss::RotateVector(kUp, angle));
        }
    }
}

void CorePart::ActiveShield() {
    ActiveShield(GetStrength(), false);
}

void CorePart::ActiveShield(float seconds, bool isPassive) {
    // TakePassiveTurn stands last, so a call refused for a running shield or a zero length does
    // not spend the turn.
    if (IsBlocking() || seconds <= 0 || (isPassive && !TakePassiveTurn())) return;
    if (m_ShieldAnimator) m_ShieldAnimator->SetActive(true);
    TriggerShieldAnim("Active");
    StartShieldTime(seconds);
}

bool CorePart::ActiveBlueShield(float seconds) {
    if (IsBlocking()) return false;
    if (m_ShieldAnimator) m_ShieldAnimator->SetActive(false);
    if (m_SuperShield) m_SuperShield->SetActive(true);
    StartShieldTime(seconds);
    return true;
}

void CorePart::StartShieldTime(float seconds) {
    m_CurrentBlockTime = m_MaxBlockTime = seconds;
    Hud()->ActiveShieldTime(true);
}

void CorePart::RunShieldTime() {
    m_CurrentBlockTime -= Time::Delta();
    Hud()->SetShieldTimePer(static_cast<int>(m_CurrentBlockTime * 100 / m_MaxBlockTime));
    // OnFrame calls this only while a shield runs, so the lines below are reached once, in the
    // frame where the time runs out. Both shield objects are hidden, whichever kind was running.
    if (IsBlocking()) return;
    Hud()->ActiveShieldTime(false);
    TriggerShieldAnim("Disappear");
    if (m_ShieldAnimator) m_ShieldAnimator->SetActive(false);
    if (m_SuperShield) m_SuperShield->SetActive(false);
}

void CorePart::TriggerShieldAnim(std::string_view trigger) {
    if (m_ShieldAnimator) m_ShieldAnimator->SetTrigger(trigger);
}

}  // namespace q7
