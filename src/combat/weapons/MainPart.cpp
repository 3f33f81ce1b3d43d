/*
 * Runs a weapon that a character carries: it works out the weapon's figures from its record, aims
 * it, fires it through a shot pattern and lets it be destroyed. init comes first, as it loads the
 * record and connects the pattern's callbacks. Fire starts the reload and hands over to the
 * pattern, which reports back when the shot begins and ends. After ActiveStandalone the part is a
 * target with its own health, and hits lead from OnHit through Damaged to Destroy.
 */
#include "combat/weapons/MainPart.h"

#include <algorithm>

#include "battle/hud/HpBarManager.h"
#include "combat/patterns/ShootPattern.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/Character.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// The shortest time between an enemy's shots.
constexpr float kEnemyAttackLimit = 0.2f;
/// The most damage that the player's main weapon can lose with its levels.
constexpr int kLowestLevelBonus = -25;
/// In the boss event, this many hits in a hundred drop an item.
constexpr int kEventDropChance = 5;
/// A flash amount of 0.5 draws the wreck wholly white.
constexpr float kFullFlash = 0.5f;
// The seconds in which the flash amount falls by a whole 1. A fade starts at 0.5 and so lasts
// about 0.075 seconds.
constexpr float kFlashFadeTime = 0.15f;

}  // namespace

// Both objects exist from the start and are refilled in place later, so the set-up code needs no
// null checks for them.
MainPart::MainPart() : m_BuffInfo(std::make_shared<BuffInfo>()), m_BulletInfo(std::make_shared<BulletInfo>()) {}

void MainPart::Describe(Fields& fields) {
    CharacterPart::Describe(fields);
    fields("m_Size", m_Size);
    fields("m_DeadSpriteName", m_DeadSpriteName);
    fields("m_ShootAnimName", m_ShootAnimName);
    fields("m_RotationSpeed", m_RotationSpeed);
    fields("m_OffsetAngleRotation", m_OffsetAngleRotation);
    fields("m_GunPos", m_GunPos);
    fields("m_DeadPos", m_DeadPos);
    fields("m_DeadImage", m_DeadImage);
    fields("m_FireEffect", m_FireEffect);
    fields("m_Collider", m_Collider);
    fields("m_DeadEffect", m_DeadEffect);
    fields("m_HpBarOffset", m_HpBarOffset);
    fields("m_HeadGunEffects", m_HeadGunEffects);
    fields("m_PrefireEffect", m_PrefireEffect);
    fields("m_ShootPattern", m_ShootPattern);
    fields("m_FireDirection", m_FireDirection);
    fields("m_BulletExplosionColor", m_BulletExplosionColor);
    fields("IsHasExplosionEffect", IsHasExplosionEffect);
}

void MainPart::OnCreate() {
    const Ref<GameManager> game = GameManager::Instance();
    // Read once at creation. Without a game manager the part takes damage in the normal way.
    isBossMode = game && game->GetCurrentPlayMode() == PlayMode::PM_BOSS_EVENT;
}

void MainPart::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                    bool isFixedPosition) {
    IsStandalone = IsDead2 = IsHoldingFire = false;
    m_PartType = PartType::MAIN;
    IsFixedPosition = isFixedPosition;
    CharacterPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    // Setting the part up again drops all listeners, so whoever wants these events must subscribe
    // after init.
    onDestroyEvent.Clear();
    onStartShootEvent.Clear();
    onShootDoneEvent.Clear();
    IsFinishedShoot = true;
    // Without a record the part stays unready, which keeps OnRunning and IsReadyToShoot from using
    // the missing figures.
    IsReady = m_PartInfo != nullptr;
    if (!m_PartInfo) {
        Log::Error("{}: there is no weapon {}", Self().FullName(), id);
        return;
    }

    UpdateImage();
    m_FireType = m_PartInfo->shootType;
    ApplyWeaponEffect();
    if (m_HpBar) m_HpBar->SetActive(false);
    // A mounted weapon can't be hit on its own; ActiveStandalone turns the collider on. The lines
    // around this one also undo what an earlier Destroy has left: the wreck, the hidden picture
    // and the dead effect.
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_PartSprite) m_PartSprite->SetActiveImage(true);
    if (m_DeadImage) m_DeadImage->SetActive(false);
    ShowDeadEffect(false);
    if (!m_ShootPattern) return;
    ConnectPattern(*m_ShootPattern);
    m_ShootPattern->Reset();
}

void MainPart::ConnectPattern(ShootPattern& pattern) {
    // The old callbacks go first, or a second init would run each of them twice per shot.
    pattern.ClearAllEvent();
    pattern.SetBulletInfo(m_BulletInfo);
    pattern.SetWeaponInterface(this);
    pattern.onBulletAppearCallback.Add({this, [this] { PlayFireEffect(); }});
    pattern.onStartShootCallback.Add({this, [this] { IsFinishedShoot = false; }});
    pattern.onShotDoneCallback.Add({this, [this] {
                                        // Set before the event goes out, so that a listener
                                        // already finds the shot finished.
                                        IsFinishedShoot = true;
                                        DoShootDoneEvent();
                                    }});
}

void MainPart::ApplyWeaponEffect() {
    // The buff's strength grows with the level: a value2 of 10 with an increase of 2 gives 20 at
    // level 5.
    m_BuffInfo->Init(BuffTypeID::NONE, m_PartInfo->value2 + m_PartInfo->increaseValue2 * static_cast<float>(m_Level),
                     false);
    // A wingman's buff carries the ID of the ship it belongs to, not its own.
    if (const Ref<Character> leader = GetLeader()) m_BuffInfo->SetOwnerID(leader->ID());
}

void MainPart::UpdateImage() {
    if (m_PartSprite) {
        m_PartSprite->Init();
        m_PartSprite->SetSprite(SpriteManager::Instance()->GetSpriteByName(m_PartInfo->assetName));
    }
    // A part with a fixed position stays where it was placed; the others take the place that the
    // catalogue holds for their level.
    if (!IsFixedPosition) Self().SetLocalPosition(Catalogue().GetMainPosition(m_PartInfo->id, m_Level));
}

// Refills the shared bullet info from the record and the current state of the owner. Damage and
// slowing are worked out here, so a later change needs another call. An override that wants other
// values has to write them after this method.
void MainPart::ConfigBulletInfo() {
    if (!m_PartInfo) return;
    const PartInfo& record = *m_PartInfo;
    IsDivideDamage = false;
    m_BulletType = BulletType::STRAIGHT;
    // A bullet speed of 10 that grows by 0.5 gives 12 at level 4, before any slowing.
    const float speed = record.bulletSpeed + record.bulletIncreaseSpeed * static_cast<float>(m_Level);
    m_BulletInfo->init(record.bulletName, record.bulletAssetName, RecountBulletSpeed(record.bulletMaxSpeed),
                       RecountBulletSpeed(record.bulletMinSpeed), RecountBulletSpeed(speed),
                       RecountBulletSpeed(record.bulletAccelSpeed), record.bulletAccelTurn, GetDamage(), 1);
    m_BulletInfo->init2(record.endEffectName, record.isRotateBullet, record.isShakeCamBullet, false, IsDivideDamage,
                        100);
    m_BulletInfo->init3(m_BulletExplosionColor, m_BulletType, m_Owner->m_TargetType, m_BuffInfo, m_Owner->m_Side);
}

// Figures

Ref<Character> MainPart::GetLeader() const {
    // For a wingman that has an owner, this is that owner. In all other cases it is the direct
    // owner, which may be null.
    return m_Owner && m_Owner->IsSub && m_Owner->m_Owner ? m_Owner->m_Owner : m_Owner;
}

int MainPart::GetLevelDamage() const {
    // Level 1 gives the plain damage. With 100 damage and an increase of 2.5, level 4 adds 7.5,
    // cut to 7, for 107.
    return m_PartInfo->damage + static_cast<int>(m_PartInfo->increaseDamage * static_cast<float>(m_Level - 1));
}

int MainPart::GetDamage() {
    int damage = GetLevelDamage();
    const bool isMainShip = m_Owner->m_IngameType == IngameType::MAIN_FIGHTER;
    // The increase may be negative, so the main ship's weapon gets a floor: 100 damage with -2 a
    // level would be 60 at level 21, but stays at 75.
    if (isMainShip) damage = std::max(damage, m_PartInfo->damage + kLowestLevelBonus);
    // For the ship and its wingmen the owner's base damage is a percentage: 75 at 120 gives 90.
    // Other owners skip this step.
    if (isMainShip || m_Owner->IsSub) damage = damage * m_Owner->GetBaseDamage() / 100;
    return m_Owner->CountDamage(damage);
}

int MainPart::GetBulletAmount() {
    if (m_Owner->m_IngameType == IngameType::ENEMY)
        return m_PartInfo->GetBulletAmountByLevel(m_Level, IngameType::ENEMY);
    const Ref<Character> leader = GetLeader();
    // A wingman counts half its leader's booster, rounded down. At booster 5, a weapon with one
    // bullet and an increase of one fires six from the ship but three from a wingman.
    const int booster = leader->GetCurrentBooster() / (leader == m_Owner ? 1 : 2);
    return m_PartInfo->bulletAmount + booster * m_PartInfo->GetIncreaseBulletAmount();
}

float MainPart::GetAttackSpeed() {
    if (!m_PartInfo) return kEnemyAttackLimit;
    return m_PartInfo->GetAttackSpeedByLevel(m_Level, m_Owner->m_IngameType, kEnemyAttackLimit);
}

float MainPart::RecountBulletSpeed(float speed) const {
    const Ref<Character> leader = GetLeader();
    // The slow rate is a percentage: at 25, a speed of 8 becomes 6. Accelerations pass through
    // here too, so they shrink in step with the speeds.
    return leader ? speed - speed * leader->GetSlowRate() / 100 : speed;
}

float MainPart::GetMainBuff() const {
    return m_PartInfo->value1 + m_PartInfo->increaseValue1 * static_cast<float>(m_Level);
}

Vec3 MainPart::GetGunPos() {
    return m_GunPos ? m_GunPos->Position() : m_Owner->Position();
}

Ref<SceneObject> MainPart::GetGunSprite() const {
    return m_PartSprite ? m_PartSprite->Self() : Self();
}

// Aiming and firing

void MainPart::OnFrame() {
    if (m_HpBar) m_HpBar->SetPosition(Position() + m_HpBarOffset);
    if (IsReady && !IsDead()) OnRunning();
}

void MainPart::OnRunning() {
    if (IsFacingToTarget) OnFacingToTarget();
}

void MainPart::FaceToTarget(ObjectArg target) {
    m_Target = target.Object();
    IsFacingToTarget = true;
}

void MainPart::OnFacingToTarget() {
    // When the target is gone the part keeps its last angle; facing stays on and resumes with a
    // new target.
    if (!m_Target) return;
    const Vec3 way = m_Target->Position() - Position();
    // The offset allows for the way the picture is drawn: a target straight above is at 90
    // degrees, and an offset of -90 turns that into 0.
    const float wanted = std::atan2(way.y, way.x) * kRadToDeg + m_OffsetAngleRotation;
    // Turns by a share of the remaining angle, so it slows as it closes in: a frame of 0.02
    // seconds at speed 5 covers a tenth of the gap.
    Self().SetRotation(LerpAngle(Self().Rotation(), wanted, Time::Delta() * m_RotationSpeed));
}

void MainPart::SetFixedFireDirection(Vec3 direction) {
    if (m_ShootPattern) m_ShootPattern->SetFixedFireDirection(direction);
}

void MainPart::ChangeReloadTime(float seconds) {
    m_ReloadTime = seconds;
    // A shorter time cuts the current wait, but a longer one doesn't extend it: with 3 seconds
    // left, a new time of 2 leaves 2, while a new time of 5 leaves 3.
    m_CurrentReloadTime = std::min(m_CurrentReloadTime, seconds);
}

void MainPart::OnReloading() {
    if (m_CurrentReloadTime > 0) m_CurrentReloadTime -= Time::Delta();
}

bool MainPart::IsReadyToShoot() {
    return m_CurrentReloadTime <= 0 && !IsDead() && IsReady && !IsHoldingFire;
}

// Doesn't look at the reload time or IsHoldingFire; a caller that must respect them asks
// IsReadyToShoot first. The start event goes out before the pattern shoots, so listeners can still
// prepare for the shot.
void MainPart::Fire() {
    if (IsDead()) return;
    Reload();
    DoStartShootEvent();
    StopPrefireEffect();
    if (m_ShootPattern && m_PartInfo) m_ShootPattern->Shoot();
}

// Being a target

void MainPart::ActiveStandalone(int maxHP) {
    // This flag also makes Destroy take the part out of the scene again, to match the registration
    // below.
    IsStandalone = IsInSideCamera = true;
    if (m_Collider) m_Collider->SetEnabled(true);
    m_MaxHp = m_HP = maxHP;
    if (m_HpBar) {
        m_HpBar->SetActive(true);
        m_HpBar->SetCurrentPercentHP(100);
    }
    RegisterInScene();
}

void MainPart::OnHit(int damage, Vec3 /*hitPos*/) {
    if (IsDead()) return;
    if (!isBossMode) {
        Damaged(m_Owner ? m_Owner->CountTakenDamage(damage) : damage);
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    // In the boss event a hit costs the part no health. Its damage is added to the event points as
    // it came, without the owner's reduction.
    game->m_bossEventPointTemp += static_cast<float>(damage);
    if (Random::Range(0, 100) < kEventDropChance) game->ForceDrop(Position());
}

void MainPart::Damaged(int damage) {
    Flash();
    m_HP -= damage;
    // Destroy sets the health back to 0 and lets go of the bar, so after a killing blow the next
    // line does nothing.
    if (m_HP <= 0) Destroy();
    if (m_HpBar) m_HpBar->SetCurrentPercentHP(GetCurrentHpPercentage());
}

void MainPart::Destroy() {
    const Ref<GameManager> game = GameManager::Instance();
    // Routines of the part and its pattern stop first, so that no shot goes on from a destroyed
    // weapon.
    StopAllRoutines();
    if (m_ShootPattern) m_ShootPattern->StopAllRoutines();
    m_HP = 0;
    // A stopped pattern can no longer report its end, so the shot is marked as finished here.
    IsFinishedShoot = IsDead2 = true;
    if (m_HpBar) {
        m_HpBar->SetActive(false);
        if (game->m_HpBarManager) game->m_HpBarManager->PushHpBar(m_HpBar);
        // The bar has been handed back to its manager when there is one; dropping the reference
        // keeps OnFrame from moving it any more.
        m_HpBar = nullptr;
    }
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_DeadImage) ShowWreck();
    if (IsHasExplosionEffect) game->PutEffect(m_DeadPos ? m_DeadPos->Position() : Position(), m_Size);
    ShowDeadEffect(true);
    // Listeners run after the health, flags and wreck are settled, but before the part leaves the
    // scene.
    onDestroyEvent();
    StopPrefireEffect();
    if (IsStandalone) UnregisterInScene();
    game->ForceDrop(Position());
}

// Effects

void MainPart::ShowWreck() {
    m_DeadImage->SetActive(true);
    m_DeadImage->Self().SetFlash(0);
    // If no sprite has this name, the wreck keeps the picture it already had.
    if (Sprite wreck = SpriteManager::Instance()->GetSpriteByName(m_DeadSpriteName))
        m_DeadImage->sprite = std::move(wreck);
    if (m_PartSprite) m_PartSprite->SetActiveImage(false);
    // Undoes the turn from aiming, so the wreck lies straight on its owner.
    Self().SetLocalRotation(0);
}

void MainPart::Flash() {
    if (IsDead()) {
        FlashDeadImage();
    } else if (m_PartSprite) {
        m_PartSprite->Flash();
    }
}

void MainPart::FlashDeadImage() {
    // A hit during a fade doesn't restart it, so rapid fire can't hold the wreck at full white.
    if (m_DeadImage && m_DeadImage->Self().IsActive() && !IsTaskRunning(m_FlashOut))
        m_FlashOut = Start(FadeDeadImage());
}

Routine MainPart::FadeDeadImage() {
    float flash = kFullFlash;
    while (flash > 0) {
        // The renderer draws 1 as wholly white, where a flash amount of 0.5 is a full flash.
        m_DeadImage->Self().SetFlash(std::min(flash / kFullFlash, 1.0f));
        co_await WaitEndOfFrame();
        flash -= Time::Delta() / kFlashFadeTime;
    }
    // The loop ends without drawing the last step, so a trace of white would remain without this.
    m_DeadImage->Self().SetFlash(0);
}

void MainPart::PlayFireEffect(std::string_view trigger) {
    if (m_FireEffect) m_FireEffect->SetTrigger(trigger);
}

void MainPart::PlayPrefireEffect() {
    if (m_PrefireEffect && !IsDead()) m_PrefireEffect->Play();
}

void MainPart::StopPrefireEffect() {
    if (m_PrefireEffect) m_PrefireEffect->Stop();
}

void MainPart::PlayHeadGunEffect() {
    for (const Ref<ParticleGroup>& effect : m_HeadGunEffects) effect->Play();
}

void MainPart::StopHeadGunEffect() {
    for (const Ref<ParticleGroup>& effect : m_HeadGunEffects) effect->Stop();
}

void MainPart::PlayAnimFire(AnimationCompletedCallback completed) {
    PlayGunAnim(m_ShootAnimName, false, std::move(completed));
}

void MainPart::PlayGunAnim(std::string_view name, bool loop, AnimationCompletedCallback completed,
                           AnimationEventCallback event) {
    // Without a part sprite nothing plays and `completed` is never called, so a caller must not
    // depend on it for such parts.
    if (m_PartSprite) m_PartSprite->PlayAnimation(name, loop, 0, std::move(completed), std::move(event));
}

void MainPart::ShowDeadEffect(bool show) {
    if (m_DeadEffect) m_DeadEffect->SetActive(show);
}

}  // namespace q7
