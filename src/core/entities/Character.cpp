/*
 * Runs a character through its life: set up, stepped frame by frame, damaged, killed and reset.
 * InitSpecification reads the character's data, the first weapon's level and the core's
 * regeneration, so InitCharacterInfo, InitWeaponPart and InitShieldPart belong before it.
 * OnRunning is the step of one frame. Damage enters through Damaged, which may lead to Dead, and
 * healing through SetHp, which keeps health in range. The base values stored at setup are the ones
 * Reset goes back to for health and speed.
 */
#include "core/entities/Character.h"

#include "battle/hud/HpBarManager.h"
#include "combat/ship/CorePart.h"
#include "combat/subships/SubPart.h"
#include "combat/weapons/MainPart.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/PartSprite.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/CharacterInfo.h"
#include "data/catalogue/PartInfo.h"
#include "data/profile/PlayerProfile.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr int kBaseSuperSeconds = 5;
/// The art of a ship changes every so many weapon levels.
constexpr int kLevelsPerLook = 10;

}  // namespace

void Character::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_Collider", m_Collider);
    fields("m_Image", m_Image);
    fields("m_MainParts", m_MainParts);
    fields("m_CorePart", m_CorePart);
    fields("m_SubPart", m_SubPart);
    fields("IsSpecialCollider", IsSpecialCollider);
    fields("IsFollowCamera", IsFollowCamera);
    fields("m_HpBarOffset", m_HpBarOffset);
    fields("m_MaxAttackSpeed", m_MaxAttackSpeed);
    fields("m_RotateSpeed", m_RotateSpeed);
    fields("m_HoverOffsetX", m_HoverOffsetX);
    fields("m_HoverOffsetY", m_HoverOffsetY);
    fields("m_HoverMinOffsetCameraY", m_HoverMinOffsetCameraY);
    fields("m_HoverMaxOffsetCameraY", m_HoverMaxOffsetCameraY);
    fields("IsUsingFacingMoveInHover", IsUsingFacingMoveInHover);
}

void Character::Init() {
    IngameObject::Init();
    InitStateMachine();
}

void Character::InitStateMachine() {
    m_StateMachine = StateMachine<Character>(*this);
    m_StateMachine.SetCurrentState(CharacterWaitState::Instance());
    m_StateMachine.SetGlobalState(CharacterGlobalState::Instance());
}

void Character::InitCharacterInfo(const CharacterInfo& info) {
    m_CharacterInfo = &info;
    m_CharacterInfoID = info.id;
    SetCollider(info.GetSize());
}

void Character::SetCollider(float size) {
    // Only a circle that is marked special takes its radius from the character's data; other
    // colliders keep the shape they have.
    if (const Ref<CircleCollider> circle = m_Collider.As<CircleCollider>(); circle && IsSpecialCollider)
        circle->radius = size;
}

void Character::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    // Parts and mounts are paired by position. The shorter list sets the end, and a pair with
    // either side empty is skipped, so the pairs after it keep their places.
    for (size_t i = 0; i < std::min(parts.size(), m_MainParts.size()); ++i) {
        if (!parts[i] || !m_MainParts[i]) continue;
        m_MainParts[i]->init(parts[i]->id, level, 1, parts[i]->value1, parts[i]->value2, this, true);
        m_MainParts[i]->initReloadTime(parts[i]->GetAttackSpeedByLevel(level, m_IngameType, m_MaxAttackSpeed));
    }
}

void Character::InitShieldPart(int id, int level, int rank, float value1, float value2) {
    if (m_CorePart) m_CorePart->init(id, level, rank, value1, value2, this, false);
}

void Character::InitSubPart(int id, int level, int rank, float value1, float value2) {
    if (m_SubPart) m_SubPart->init(id, level, rank, value1, value2, this, false);
}

void Character::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    m_MaxHp = m_HP = m_BaseMaxHp = maxHp;
    m_Damage = m_BaseDamage = damage;
    m_Speed = m_BaseSpeed = speed;
    m_MaxSpeed = m_BaseMaxSpeed = maxSpeed;
    m_Acceleration = m_BaseAccelerationSpeed = acceleration;
    m_Level = level;
    m_BaseSuperTime = kBaseSuperSeconds;
    m_TakenDamage = m_DecreaseDamage = m_IncreaseDamage = m_IncreaseSubShipDamage = 0;
    m_CriticalChance = m_BlockChance = m_ConstantSpeed = 0;
    m_AddedBuffes.clear();
    // The core's share stays out of the base, so the first buff takes it away again.
    m_BaseRegeneration = 0;
    m_Regeneration = m_CorePart ? static_cast<int>(m_CorePart->GetRegeneration()) : 0;

    IsDeactive = false;
    IsHoldingFire = false;
    // Dead switches the collider off, so a character that is used again needs it back on.
    if (m_Collider) m_Collider->SetEnabled(true);

    IsShowHpBar = m_CharacterInfo && m_CharacterInfo->isShowHP;
    const Ref<HpBarManager> bars = GameManager::Instance()->m_HpBarManager;
    // A bar is pulled only when the character holds none, so a second setup without a Reset keeps
    // the first bar instead of taking another.
    if (IsShowHpBar && !m_HpBar && bars) m_HpBar = bars->PullHpBar(static_cast<int>(m_CharacterInfo->size));
    SetHPBar(100);
    // Needs m_Level from above, because the picture's name can contain it.
    UpdateImage();
    ShowHpBar(false);
    // ShowHpBar activates the bar only when this count has run out, so a rest from an earlier life
    // would keep the bar hidden at the first hit.
    m_CurrentHpBarShowTime = 0;
}

void Character::InitWeaponBulletInfo() {
    for (const Ref<MainPart>& part : m_MainParts) part->ConfigBulletInfo();
}

void Character::InitDrop(float deadDropRate, float damagedDropRate, int gold) {
    // The cast cuts the fraction off: a rate of 12.7 counts as 12 percent, and one below 1 as 0.
    m_DeadDropChanceTable.SetPercent(true, false, static_cast<int>(deadDropRate));
    m_DamagedDropChanceTable.SetPercent(true, false, static_cast<int>(damagedDropRate));
    m_BaseGoldEarn = gold;
}

void Character::UpdateImage() {
    if (!m_Image) return;
    m_Image->Init();
    if (!m_CharacterInfo) return;

    std::string name = m_CharacterInfo->assetName;
    if (m_IngameType == IngameType::ALLIANCE || m_IngameType == IngameType::MAIN_FIGHTER) {
        // Whole-number division groups the levels by ten: 0 to 9 give "_1", 10 to 19 give "_2",
        // and level 25 gives 25 / 10 + 1 = 3. A ship without weapons counts as level 0.
        name += fmt::format("_{}", (m_MainParts.empty() ? 0 : m_MainParts[0]->m_Level) / kLevelsPerLook + 1);
    } else if (m_CharacterInfo->isChangeImage) {
        name += fmt::format("_{}", m_Level);
    }
    m_Image->SetSprite(SpriteManager::Instance()->GetSpriteByName(name));
}

void Character::SetImageLocalScale(Vec3 scale) {
    if (m_Image) m_Image->SetLocalScale(scale);
}

void Character::Reset() {
    UnregisterInScene();
    IsDeactive = true;
    ChangeState(CharacterWaitState::Instance());
    Self().SetLocalScale(kOne);
    Self().SetLocalRotation(0);
    m_DoneOrbitCallback = m_DeadCallback = nullptr;
    m_Orbits.clear();
    m_ChasingTarget = nullptr;
    m_Owner = nullptr;
    IsMovePath = IsHoldingFire = IsSub = IsFollowCamera = IsInSideCamera = false;
    m_MaxHp = m_BaseMaxHp;
    // With no health left, Damaged ignores hits until the next InitSpecification.
    m_HP = 0;
    m_Speed = m_BaseSpeed;
    m_MaxSpeed = m_BaseMaxSpeed;
    m_Regeneration = m_BaseRegeneration;

    // The bar is filled before it goes back to the manager, and the reference is dropped below, so
    // that this character cannot change a bar that another one has pulled since.
    SetHPBar(100);
    if (const Ref<HpBarManager> bars = GameManager::Instance()->m_HpBarManager; bars && m_HpBar)
        bars->PushHpBar(m_HpBar);
    m_HpBar = nullptr;
    if (m_Image) m_Image->Reset();
}

void Character::OnRunning() {
    OnReregenary();
    UpdateBuffs();
    OnShowingHpBar();
    // Regeneration, buffs and the bar's countdown stand above this line, so they go on for an AI
    // character while the AI is off. Weapons, turning and following the camera stop.
    if (const Ref<AIController> ai = AIController::Instance(); IsAI && ai && !ai->IsOn) return;

    OnWeaponRunning();
    if (IsRotating) Self().Rotate(rotateToTarget(m_EndRotatingAngle));
    if (const Ref<CameraController> camera = GameManager::Instance()->m_CameraController; IsFollowCamera && camera) {
        Self().Translate(camera->GetMovement());
    }
    // Comes after the camera's movement, so that the bar sits over this frame's position and does
    // not trail by a frame.
    if (m_HpBar) m_HpBar->SetPosition(Position() + kUp * m_HpBarOffset);
}

void Character::OnWeaponRunning() {
    // Holding fire also stops the reloading, so a weapon goes on from the same point of its reload
    // afterwards.
    if (IsHoldingFire) return;
    for (const Ref<MainPart>& part : m_MainParts) {
        part->OnReloading();
        // Fire goes through all the parts, so weapons that are ready together shoot together. It
        // tests each one again, since only this part is known to be ready.
        if (part->IsReadyToShoot()) Fire();
    }
}

Vec3 Character::GetFireDirection() {
    // The vector is not normalised: its length is the distance to the ship. Without a ship the aim
    // is the world's origin, which GetPlayerPosition then returns.
    return IsAI ? AIController::GetPlayerPosition() - Position() : kUp;
}

void Character::Fire() {
    for (const Ref<MainPart>& part : m_MainParts) {
        if (!part->IsReadyToShoot()) continue;
        // Only AI characters turn their weapons here; for the others the parts keep the direction
        // they have.
        if (IsAI) part->SetFireDirection(GetFireDirection());
        part->Fire();
    }
}

void Character::StopFire() {
    for (const Ref<MainPart>& part : m_MainParts) part->StopFire();
}

void Character::ResumeFire() {
    for (const Ref<MainPart>& part : m_MainParts) part->ResumeFire();
}

void Character::ReloadAll() {
    for (const Ref<MainPart>& part : m_MainParts) part->Reload();
}

void Character::Damaged(int damage) {
    // Hits on a character without health are dropped, so several bullets in one frame cause one
    // death, not several.
    if (damage <= 0 || m_HP <= 0) return;
    m_HP -= CountTakenDamage(damage);
    if (m_HP <= 0) Dead();
    UpdateHpBar();
    ShowHpBar(true);
}

void Character::Dead() {
    m_HP = 0;
    if (m_Collider) m_Collider->SetEnabled(false);
    ShowHpBar(false);
    ChangeState(CharacterDeadState::Instance());
}

void Character::OnReregenary() {
    if (m_Regeneration <= 0) return;
    m_CurrentRegenTime -= Time::Delta();
    if (m_CurrentRegenTime > 0) return;
    // Adding 1 instead of setting it keeps the beat at one second: a count of 0.01 less a frame of
    // 0.03 is -0.02, and the next wait is 0.98.
    m_CurrentRegenTime += 1;
    Regen();
}

void Character::Regen() {
    // AddPerHp also brings up the health bar, so without this test a character at full health
    // would show its bar every second.
    if (m_HP < m_MaxHp) AddPerHp(m_Regeneration);
}

void Character::SetHp(int hp) {
    // Health stays within 0 to m_MaxHp. Reaching 0 this way does not call Dead; only Damaged does.
    m_HP = std::max(std::min(hp, m_MaxHp), 0);
    UpdateHpBar();
}

void Character::AddHp(int hp) {
    SetHp(m_HP + hp);
    ShowHpBar(true);
}

void Character::AddPerHp(int percent) {
    // The product is made in 64 bits: 100 percent of 30,000,000 is 3,000,000,000 before the
    // division, too much for a 32-bit int. The fraction is cut off, so 2 percent of 40 adds
    // nothing.
    AddHp(static_cast<int>(int64_t{percent} * m_MaxHp / 100));
}

void Character::AddPermanentPercentHp(double percent) {
    // Both values rise by the same amount, so the missing health stays the same: 150 of 200 with
    // 10 percent becomes 170 of 220. m_BaseMaxHp is not touched, so Reset takes the bonus away.
    const int bonus = static_cast<int>(m_MaxHp * percent / 100);
    m_MaxHp += bonus;
    m_HP += bonus;
}

void Character::SetHPBar(float percent) {
    if (m_HpBar) m_HpBar->SetCurrentPercentHP(percent);
}

void Character::ShowHpBar(bool show) {
    if (!show) {
        ActiveHpBar(false);
    } else if (m_HpBar && m_CharacterInfo && m_CharacterInfo->isShowHP) {
        // Activates the bar only if it is not already counting down. Each further call just starts
        // the full time again, so the bar stays up under steady hits.
        if (m_CurrentHpBarShowTime <= 0) ActiveHpBar(true);
        m_CurrentHpBarShowTime = m_HpBarShowTime;
    }
}

void Character::ActiveHpBar(bool active) {
    if (m_HpBar) m_HpBar->SetActive(active);
}

void Character::OnShowingHpBar() {
    if (m_CurrentHpBarShowTime <= 0) return;
    m_CurrentHpBarShowTime -= Time::Delta();
    // The first test returns while the count is at or below 0, so the bar is hidden once, in the
    // frame in which the time runs out.
    if (m_CurrentHpBarShowTime <= 0) ShowHpBar(false);
}

int Character::GetEarningGold() const {
    // The mode's number plus 1 multiplies the reward: a base of 100 in the mode with value 1 gives
    // 200, and the result is drawn from about 180 to 220.
    const auto gold = static_cast<float>(m_BaseGoldEarn * (static_cast<int>(Profile().GetCurrentGameMode()) + 1));
    if (gold <= 0) return 0;
    // The lower bound of 1 makes sure that a reward is at least one coin. For gold of 1 the range
    // would start at 0.9, which the cast turns into 0.
    return static_cast<int>(Random::Range(std::max(0.9f * gold, 1.0f), 1.1f * gold));
}

}  // namespace q7
