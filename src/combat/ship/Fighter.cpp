/*
 * Covers what happens to the ship in play: hits, danger, death, revival, shields and picked-up
 * items. A contact leads to OnHit, where the core part may avoid the hit; otherwise LoseBooster
 * runs and Damaged takes the HP, ending in Dead when none is left. UpdatePlayerUIHPBar follows a
 * change of HP to refresh the bars and end the danger state. Shields and the core power are passed
 * on to CorePart, and items are sorted by type into boosters, part changes, healing and rewards.
 */
#include "combat/ship/Fighter.h"

#include "battle/hud/PanelIngame.h"
#include "battle/items/Items.h"
#include "battle/items/PartItem.h"
#include "combat/ship/CorePart.h"
#include "combat/subships/SubPart.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "core/audio/SoundManager.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/ProfileManager.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// Whole percents: 30.9 % of the hull still counts as 30.
constexpr int kDangerPercent = 30;
constexpr float kShakeForce = 0.05f;
constexpr float kShakeCooldown = 2;
constexpr float kBlockShieldTime = 2;
constexpr int kReviveBooster = 3;

}  // namespace

void Fighter::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("IsMainPlayer", IsMainPlayer);
    fields("m_TargetType", m_TargetType);
    fields("m_ExplosionEffect", m_ExplosionEffect);
    fields("m_WeaponMainPlayer", m_WeaponMainPlayer);
    fields("m_MagnetCollider", m_MagnetCollider);
    fields("m_CircleTargets", m_CircleTargets);
    fields("m_TailParticles", m_TailParticles);
    fields("m_PowerUpEffect", m_PowerUpEffect);
    fields("m_SuperUpEffect", m_SuperUpEffect);
}

Ref<PanelIngame> Fighter::Hud() {
    return GUIManager::Instance()->GetPanelIngame();
}

const std::vector<Ref<Character>>& Fighter::SubFighters() const {
    return m_SubPart->GetSubFighter();
}

void Fighter::OnRunning() {
    if (m_ShakeTimeCooldown > 0) m_ShakeTimeCooldown -= Time::Delta();
    // The shake cooldown and the rings go on for a dead ship; the rest stops.
    RunSubShipRings();
    if (IsDead()) return;
    Character::OnRunning();
    RunSuperTime();
}

void Fighter::Fire() {
    if (!GameManager::Instance()->IsInDebugMode()) Character::Fire();
}

void Fighter::StopFire() {
    IsHoldingFire = true;
    m_WeaponMainPlayer->StopFire();
    for (const Ref<Character>& sub : SubFighters()) sub->StopFire();
}

// Damage

void Fighter::OnContactEnter(Collider& other) {
    // Twice the maximum HP, but still through OnHit, so a running shield or a won roll avoids even
    // this.
    if (other.HasTag("BossBody")) OnHit(2 * m_MaxHp, Position());
    if (!other.HasTag("Enemy")) return;
    const Ref<Enemy> enemy = other.GetComponent<Enemy>();
    if (!enemy || enemy->IsDead() || enemy->m_EnemyType == EnemyType::BOSS) return;
    OnHit(enemy->GetImpactDamage(), enemy->Position());
    // The enemy dies from the collision even if the ship avoided the hit.
    enemy->Dead();
}

void Fighter::OnHit(int damage, Vec3 /*hitPos*/) {
    if (AvoidsHit()) return;
    LoseBooster();
    // An immortal ship takes 1 rather than 0, because Damaged ignores 0 and would skip its
    // effects.
    Damaged(GameManager::Instance()->isImmortal ? 1 : damage);
}

bool Fighter::AvoidsHit() {
    if (!m_CorePart) return false;
    // The order sets the priority: a running shield, then the block roll, then the slash roll,
    // each tried only if the one before did not apply. Drawing 0 wins a roll. A won roll avoids
    // the hit even if the passive pause keeps the shield or ring from starting.
    if (m_CorePart->IsBlocking()) {
        m_CorePart->TriggerShieldAnim("Active");
    } else if (m_BlockChance > 0 && m_BlockChanceTable.GetRandomItem() == 0) {
        m_CorePart->ActiveShield(kBlockShieldTime, true);
    } else if (m_SlashChance > 0 && m_SlashChanceTable.GetRandomItem() == 0) {
        m_CorePart->ActiveClearBullet(true);
    } else {
        return false;
    }
    return true;
}

void Fighter::Damaged(int damage) {
    const Ref<GameManager> game = GameManager::Instance();
    // The HP test keeps further hits from killing a dead ship again. The quest is told only past
    // this line, so avoided or ignored hits do not count against it.
    if (game->IsInGodMode() || damage <= 0 || m_HP <= 0) return;
    ProfileManager::Instance()->NotifIngameQuest(MissionTargetID::UNDAMAGED, "false");
    if (game->GetVibrateState() == 1) {
        EventManager::TriggerEvent("EffectGetDameFromEnemy");
        Application::Vibrate();
    }
    if (m_ShakeTimeCooldown <= 0) {
        m_ShakeTimeCooldown = kShakeCooldown;
        game->ShakeCamera(kShakeForce);
    }

    m_HP -= CountTakenDamage(damage);
    if (m_HP <= 0) {
        // The bar is set to 0 directly, since the HP may be below zero here.
        Hud()->SetCurrentHpBar(0);
        Dead();
        return;
    }
    // Only the crossing raises the event, not each later hit.
    if (!m_IsDangerousTime && HpPercent() <= kDangerPercent) SetDangerousTime(true);
    UpdatePlayerUIHPBar();
    ShowHpBar(true);
}

void Fighter::Regen() {
    Character::Regen();
    UpdatePlayerUIHPBar();
}

int Fighter::HpPercent() const {
    // Widened before multiplying: 30,000,000 HP times 100 would overflow a 32-bit int.
    return m_MaxHp > 0 ? static_cast<int>(static_cast<int64_t>(m_HP) * 100 / m_MaxHp) : 0;
}

void Fighter::UpdatePlayerUIHPBar() {
    const int percent = HpPercent();
    // Danger starts at 30 percent or less and ends from 31 up.
    if (m_IsDangerousTime && percent > kDangerPercent) SetDangerousTime(false);
    SetHPBar(static_cast<float>(percent));
    Hud()->SetCurrentHpBar(static_cast<float>(percent));
}

void Fighter::SetDangerousTime(bool dangerous) {
    m_IsDangerousTime = dangerous;
    EventManager::TriggerEvent(dangerous ? "ActiveDangerousTime" : "DeactiveDangerousTime");
}

// Death and revival

void Fighter::OnStartDead() {
    Character::OnStartDead();
    for (const Ref<Animator>& ring : m_CircleTargets) ring->SetActive(false);
    // Undoes any slow motion still running, so what follows the death plays at normal speed.
    Time::SetScale(1);
    const Ref<GameManager> game = GameManager::Instance();
    const PlayMode mode = game->GetCurrentPlayMode();
    if (mode == PlayMode::PM_PVP || mode == PlayMode::PM_BOSS_EVENT) {
        game->WaitForWinner();
    } else {
        game->Judge();
    }
}

void Fighter::Disappear() {
    Show(false);
    // Taken out of the ship, which has just been made inactive, and then placed where the ship
    // was.
    m_ExplosionEffect->SetParent(Self().Parent());
    m_ExplosionEffect->SetPosition(Position());
    m_ExplosionEffect->SetActive(true);
    if (const Ref<ParticleGroup> particles = m_ExplosionEffect->GetComponent<ParticleGroup>()) particles->Play();
}

void Fighter::Revive() {
    m_HP = m_MaxHp;
    m_Collider->SetEnabled(true);
    Show(true);
    m_SuperTime = 0;
    m_CurrentBooster = kReviveBooster;
    m_PreviousBooster = 0;
    ShowWings(false);
    m_WeaponMainPlayer->OnExitSuper();
    UpdatePowerOfBooster();
    ReportBooster();
    // Runs before the bars are updated, so the flag is already clear and the event is triggered
    // once.
    SetDangerousTime(false);
    UpdatePlayerUIHPBar();
    ChangeState(CharacterWaitState::Instance());
}

void Fighter::Show(bool isShow) {
    SetActive(isShow);
    for (const Ref<Character>& sub : SubFighters()) sub->SetActive(isShow);
}

// Shields and powers

void Fighter::ActiveShield(float seconds) {
    if (m_CorePart) m_CorePart->ActiveShield(seconds, false);
}

bool Fighter::ActiveBlueShield(float seconds) {
    return m_CorePart && m_CorePart->ActiveBlueShield(seconds);
}

void Fighter::ActiveCorePower(bool isCooldown, bool isHoldingSlow) {
    if (!m_CorePart) return;
    // Set whether or not the cooldown lets the power fire.
    m_IsHoldingSlowMode = isHoldingSlow;
    m_CorePart->ActiveCorePower(isCooldown);
}

// Items

void Fighter::OnGetItem(Ref<SceneObject> itemObject) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<IngameItem> item = itemObject->GetComponent<IngameItem>();
    // m_ItemType must match the item's real class, since the cases below cast by it.
    switch (item->m_ItemType) {
        case ItemType::POWER_BOOSTER: {
            sound->PlayGetPowerUpFx();
            const int power = item.As<PowerBoosterItem>()->m_PowerID;
            if (power == 2) TransformToSuper();
            if (power == 1) TransformToNextBooster();
            // Any other id changes no booster, but the power is recounted all the same.
            RecountBaseFighterPower();
            break;
        }
        case ItemType::FIGHER_PART: {
            sound->PlayGetItemFx();
            const Ref<PartItem> part = item.As<PartItem>();
            if (part->m_PartType == PartType::MAIN) OnChangeMainPart(part->m_MachineID);
            if (part->m_PartType == PartType::SUB) OnChangeSubPart(part->m_MachineID);
            if (part->m_PartType == PartType::COREPOWER) OnChangeCorePower(part->m_MachineID);
            break;
        }
        case ItemType::RECOVERY:
            AddPerHp(item.As<RecoveryItem>()->m_RecoveryPercentage);
            UpdatePlayerUIHPBar();
            break;
        case ItemType::MISC:
            sound->PlayGetGoldFx();
            if (item.As<MiscItem>()->m_MiscType == MiscType::GOLD) CollectGold(item->m_Amount);
            break;
        case ItemType::REWARD_BOSS_MODE_2:
            sound->PlayGetItemFx();
            Profile().AddStorageEpicBox(1);
            break;
        case ItemType::SUPER_BOOSTER:
        case ItemType::REWARD_BOSS_MODE_1: break;
    }
}

void Fighter::CollectGold(int amount) {
    if (!IsMainPlayer) return;
    // Both doublings add the original amount, so 10 gold becomes 20 with one of them and 30 with
    // both, not 40.
    const int worth = amount;
    if (GameManager::Instance()->IsUsingPreBooster(PreBoosterType::DOUBLE_COIN)) amount += worth;
    if (Profile().IsHasDoubleGoldEver()) amount += worth;
    Profile().AddGoldEarn(amount);
    ProfileManager::Instance()->AddGold(amount, CURRENCY_CHANNEL::NONE, true);
}

}  // namespace q7
