/*
 * Raises and lowers the ship's booster level and turns that level into damage, laser width,
 * picture and HUD bar. Ordinary changes go through UpdatePowerOfBooster, which recounts the power
 * before it refreshes the display. Super mode is a timed detour: TransformToSuper starts the
 * clock, RunSuperTime counts it down, and EndSuper goes back to the level kept in
 * m_PreviousBooster.
 */
#include "battle/hud/PanelIngame.h"
#include "combat/ship/Fighter.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"

namespace q7 {
namespace {

constexpr int kDamagePercentPerBooster = 4;
constexpr float kLaserWidth = 0.5f;
constexpr float kLaserWidthPerBooster = 0.2f;
constexpr int kSuperBoomShots = 10;

}  // namespace

void Fighter::ReportBooster() const {
    GameManager::Instance()->UpdateMediumDropChance(m_CurrentBooster);
}

void Fighter::AddBooster(int amount) {
    Character::AddBooster(amount);
    ReportBooster();
}

void Fighter::SetBooster(int amount) {
    m_CurrentBooster = amount;
    ActivePowerUpEffect();
    UpdatePowerOfBooster();
}

void Fighter::TransformToNextBooster() {
    ActivePowerUpEffect();
    AddBooster(1);
    // At kSuperBooster the normal refresh is skipped, because it would switch the HUD back to the
    // normal bar.
    if (m_CurrentBooster != kSuperBooster) UpdatePowerOfBooster();
}

void Fighter::LoseBooster() {
    // In super mode the loss costs the mode itself instead of a level. At level 0 nothing happens.
    if (m_CurrentBooster == kSuperBooster) {
        EndSuper();
    } else if (m_CurrentBooster > 0) {
        SubtractBooster(1);
        UpdatePowerOfBooster();
        ReportBooster();
    }
}

void Fighter::TransformToSuper() {
    SoundManager::Instance()->PlaySuperBooterSkill();
    ActiveSuperUpEffect();
    ChangeToSuper();
    RecountBaseFighterPower();
    ShowWings(true);
    m_SuperTime = static_cast<float>(m_BaseSuperTime) + GetTotalValueByCardID(kSuperTimeCard);
    m_WeaponMainPlayer->OnUpdateBooster();
    m_WeaponMainPlayer->OnStartSuper();
    Hud()->ChangeBoosterMode(PanelIngame::kSuperBar);
}

void Fighter::RunSuperTime() {
    if (m_SuperTime <= 0) return;
    m_SuperTime -= Time::Delta();
    if (m_SuperTime <= 0) EndSuper();
}

void Fighter::EndSuper() {
    m_SuperTime = 0;
    // The level must be restored first: damage, laser width and drop chance below are all computed
    // from m_CurrentBooster.
    m_CurrentBooster = m_PreviousBooster;
    ShowWings(false);
    m_WeaponMainPlayer->OnExitSuper();
    UpdatePowerOfBooster();
    ReportBooster();
}

void Fighter::UpdatePowerOfBooster() {
    RecountBaseFighterPower();
    Hud()->UpdateBoosterBar(m_CurrentBooster);
    m_WeaponMainPlayer->OnUpdateBooster();
    UpdateImage();
    Hud()->ChangeBoosterMode(PanelIngame::kNormalBar);
}

void Fighter::RecountBaseFighterPower() {
    m_BaseMaxHp = GetHPs();
    const auto damage = static_cast<float>(GetMainDamage());
    const auto level = static_cast<float>(m_CurrentBooster);
    // Each level adds 4 percent of the main damage: level 3 with 200 damage gives 3 * 4 * 200 /
    // 100 + 200 = 224. The cast drops any fraction.
    m_BaseDamage = m_Damage = static_cast<int>(level * kDamagePercentPerBooster * damage / 100 + damage);
    m_WeaponMainPlayer->SetLaserWidth(level * kLaserWidthPerBooster + kLaserWidth);
    // m_Damage was just overwritten with the base value, so the buffs have to run again after it.
    ReExecuteAllBuff();
}

void Fighter::ActiveSuperBoom() {
    const Ref<SceneObject> bomb = SpriteManager::Instance()->SpawnPool("SuperBoom");
    if (!bomb) return;
    bomb->SetLocalScale(kOne);
    bomb->SetPosition(Position());
}

int Fighter::GetSuperBoomDamage() const {
    return kSuperBoomShots * m_WeaponMainPlayer->GetDamage();
}

}  // namespace q7
