/*
 * Carries an enemy from its entry into view to its return to the pool. Border contacts and the
 * life timer decide when it can be hit, when it grows more aggressive and when it goes. There are
 * two ways out: OnStartDead pays score and drops, Execute pays nothing, and both end in
 * ReturnToPool. IsInSideCamera gates the hits and, bosses aside, the shots.
 */
#include "enemies/Enemy.h"

#include "combat/weapons/MainPart.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace q7 {
namespace {

constexpr float kShortestReload = 0.2f;
constexpr float kEnrageSeconds = 15;
constexpr float kLeaveSeconds = 20;

// An x in the world, not an offset from the camera; OnStartMoveOut gives it the sign of the side
// to leave by.
constexpr float kLeaveX = 15;
constexpr float kLeaveSpeed = 10;
constexpr float kLeaveAcceleration = 30;

/// Above the camera.
constexpr float kZoomHeight = 9;
constexpr int kMaxHoverDraws = 16;

bool IsBorder(const Collider& collider) {
    return collider.HasTag("BorderWall") || collider.HasTag("TopBorderWall");
}

bool IsBulky(EnemyType type) {
    return type == EnemyType::TOWER || type == EnemyType::MEDIUM;
}

}  // namespace

void Enemy::OnCreate() {
    Init();
    m_MaxAttackSpeed = kShortestReload;
}

// The base call comes first because the campaign bonus is a percentage on top of the hit points it
// sets. A configured bonus of zero or less is ignored.
void Enemy::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    Character::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    m_CurrentLifeTime = 0;
    const Ref<GameManager> game = GameManager::Instance();
    if (game->GetCurrentPlayMode() != PlayMode::PM_CAMPAIGN) return;
    if (const double bonus = game->GetEnemyHPConfig(m_EnemyType); bonus > 0) AddPermanentPercentHp(bonus);
}

// The object is used again after its stay in the pool. With an old timer, the next life would
// reach its enrage points too early.
void Enemy::Reset() {
    Character::Reset();
    m_CurrentLifeTime = 0;
    m_EnragePoint = 0;
}

void Enemy::OnRunning() {
    Character::OnRunning();
    if (m_MinLifeTime > 0) m_MinLifeTime -= Time::Delta();
    m_CurrentLifeTime += Time::Delta();
    // The current point acts as a latch, so a medium enemy takes each step once and in order. If
    // one long frame carries the timer past 20 seconds, both steps run in that frame.
    if (m_CurrentLifeTime >= kEnrageSeconds && m_EnragePoint == 0) OnChangeEnragePoint(1);
    if (m_CurrentLifeTime >= kLeaveSeconds && m_EnragePoint == 1) OnChangeEnragePoint(2);
    // Stays last, because Execute resets the enemy and hands it to the pool. An override that
    // calls this method has to check IsDeactive before it goes on.
    if (IsLeftBehind()) Execute();
}

// The last enemy of a fight also reaches point 2, but it stays and keeps firing.
void Enemy::OnChangeEnragePoint(int point) {
    if (m_EnemyType != EnemyType::MEDIUM) return;
    m_EnragePoint = point;
    if (point == 1) {
        HalveReloadTimes();
    } else if (point == 2 && !IsLastEnemy) {
        StopFire();
        ChangeState(CharacterMoveOutState::Instance());
    }
}

// The attack speed is used as a time between shots, so half of it means firing faster: 0.8 becomes
// 0.4.
void Enemy::HalveReloadTimes() {
    for (const Ref<MainPart>& part : m_MainParts) part->ChangeReloadTime(part->GetAttackSpeed() * 0.5f);
}

// Firing

void Enemy::OnWeaponRunning() {
    if (IsReadyToShoot()) Character::OnWeaponRunning();
}

// A boss may fire from outside the view, but the range to the ship binds it too.
bool Enemy::IsReadyToShoot() {
    return (IsInSideCamera || m_EnemyType == EnemyType::BOSS) && IsShipInRange();
}

// Outside the normal mode the reload starts at zero, so the first shot need not wait for a full
// one.
void Enemy::OnExitAppear() {
    if (GameManager::Instance()->GetCurrentGameMode() == GameMode::NORMAL) return;
    for (const Ref<MainPart>& part : m_MainParts) part->SetCurrentReloadTime(0);
}

void Enemy::OnFacingGunToPlayer() {
    for (const Ref<MainPart>& part : m_MainParts) {
        const Ref<SceneObject> gun = part->GetGunSprite();
        // Depth is dropped before normalizing, so the gun turns in the plane only. m_Direction is
        // shared by all guns and keeps the direction of the last one after the loop.
        m_Direction = Normalized({Vec2(AIController::GetPlayerPosition() - gun->Position()), 0});
        gun->SetLocalRotation(-Utilss::AngleBetweenVectors(kUp, m_Direction));
    }
}

// Scales the damage of the first weapon: 10 becomes 30 for a medium enemy, 20 for a tower and 10
// for the rest. Without a weapon or its part data, ramming costs nothing.
int Enemy::GetImpactDamage() {
    if (m_MainParts.empty() || !m_MainParts[0]->m_PartInfo) return 0;
    const int factor = m_EnemyType == EnemyType::MEDIUM ? 3 : m_EnemyType == EnemyType::TOWER ? 2 : 1;
    return m_MainParts[0]->GetDamage() * factor;
}

// Contacts and hits

void Enemy::OnContactEnter(Collider& other) {
    if (IsBorder(other) && !IsInSideCamera) {
        IsInSideCamera = true;
        // Starts the grace time on entry. Without it, the end of this same border contact could
        // remove an enemy that is still on its way in.
        if (m_EnemyType != EnemyType::BOSS) m_MinLifeTime = kGraceSeconds;
    } else if (other.HasTag("Enemy") && m_EnemyType == EnemyType::MEDIUM) {
        const Ref<Enemy> neighbour = other.GetComponent<Enemy>();
        if (neighbour && (IsBulky(neighbour->m_EnemyType) || neighbour->m_EnemyType == EnemyType::METEORITE)) {
            FindOtherHoveringPosition(neighbour->Position());
        }
    } else if (other.HasTag("SuperBoom") && m_EnemyType == EnemyType::SMALL) {
        Dead();
    }
}

// A border contact also ends when the enemy moves inwards, so the exit alone proves nothing; the
// camera check decides.
void Enemy::OnContactExit(Collider& other) {
    if (!IsBorder(other) || m_EnemyType == EnemyType::BOSS || !IsInSideCamera || m_MinLifeTime > 0) return;
    if (!GameManager::Instance()->CheckInsideCamera(this)) Execute();
}

void Enemy::OnHit(int damage, Vec3 hitPosition) {
    if (!IsInSideCamera) return;
    Character::OnHit(damage, hitPosition);
    if (IsGoodToDamageDrop()) GameManager::Instance()->DropPartItem(Position());
    if (m_Image) m_Image->Flash();
}

// The end of a life

void Enemy::Dead() {
    if (!IsDeactive) Character::Dead();
}

// Effect and drops need the position and character data, so they come before the return to the
// pool.
void Enemy::OnStartDead() {
    const Ref<GameManager> game = GameManager::Instance();
    Character::OnStartDead();
    game->AddScoresByHP(m_MaxHp);
    if (!IsBossPart) CountKill();
    game->PutEffect(Position(), m_CharacterInfo ? m_CharacterInfo->size : CharacterSize::SMALL);
    OnDrop();
    ReturnToPool();
    // Read after ReturnToPool has reset the enemy. Reset must therefore leave IsLastEnemy alone,
    // or the win check would not start from here.
    if (IsLastEnemy) game->StartWin();
}

void Enemy::CountKill() const {
    if (Profile().GetCurrentPlayMode() == PlayMode::PM_ENDLESS) Profile().AddEndlessEnemyDestroyed(1);
    Profile().IncreaseDestroyedEnemy(1);
    ProfileManager::Instance()->NotifIngameQuest(MissionTargetID::DESTROY_ALL);
    ProfileManager::Instance()->NotifOutsideQuestKillEnemy(m_EnemyType, 1);
}

void Enemy::OnDrop() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<IngameEntityManager> entities = IngameEntityManager::Instance();
    const int pieces =
        GameData::GetGoldPiece(GetEarningGold(), m_CharacterInfo ? m_CharacterInfo->size : CharacterSize::SMALL);
    // A spawner's booster goes with the first of its enemies to die, in place of the random item.
    const int booster = entities->GetDropID(m_DropMatchID);
    const bool owesBooster = booster != 0 && game->GetCurrentPlayMode() != PlayMode::PM_ENDLESS;
    if (owesBooster) {
        // Clears the entry so that the next enemy with the same match ID finds no booster. In
        // endless mode the entry is left as it is, and the random item stays allowed.
        entities->EditDropMatch(m_DropMatchID, 0);
        game->DropPowerBoosterItem(Position(), booster);
    }
    game->DeadDropItem(*this, Position(), pieces, !owesBooster);
}

bool Enemy::IsGoodToDeadDrop() {
    return IsBulky(m_EnemyType) ? GameManager::Instance()->IsGoodToDropFromMediumEnemy()
                                : Character::IsGoodToDeadDrop();
}

// The callback runs before the reset, while the enemy still has its state.
void Enemy::Execute() {
    if (IsDeactive) return;
    m_DeadCallback();
    ReturnToPool();
}

void Enemy::ReturnToPool() {
    Reset();
    SpriteManager::Instance()->DespawnPool(this);
}

// Movement

bool Enemy::HandleMessage(const Telegram& telegram) {
    if (telegram.Msg == MessageTypes::Msg_MoveOut) MoveOut();
    return true;
}

void Enemy::MoveOut() {
    if (m_EnemyType == EnemyType::BOSS || m_EnemyType == EnemyType::METEORITE || IsBossPart) return;
    ChangeState(CharacterMoveOutState::Instance());
}

// Leaves by the side it is already on: at x -2 with the camera at 0, the goal is -15. Speed and
// acceleration are overwritten, not restored here.
void Enemy::OnStartMoveOut() {
    const Vec3 camera = GameManager::CameraPosition();
    m_MaxSpeed = kLeaveSpeed;
    m_Acceleration = kLeaveAcceleration;
    m_OutPosition = {Position().x < camera.x ? -kLeaveX : kLeaveX, camera.y, 0};
}

void Enemy::OnMovingOut() {
    if (StepTowards(m_OutPosition)) Execute();
}

void Enemy::OnMovingBySplineOrbit() {
    if (m_Spline) {
        Character::OnMovingBySplineOrbit();
    } else {
        FinishOrbit();
    }
}

// The starting point equals the present hovering position, so at least one draw takes place.
// Drawing ends once the new point is 1 or more away from the old one; when the draws run out, the
// last is kept even if it is closer. The camera clamp comes after that test and may bring the
// point nearer again.
Vec3 Enemy::FindOtherHoveringPosition(Vec3 other) {
    const Vec3 away = Normalized(Position() - other);
    Vec3 point = m_HoveringPosition;
    // Two enemies on one spot have no "away", and would draw for ever.
    for (int draw = 0; draw < kMaxHoverDraws && Distance(point, m_HoveringPosition) < 1; ++draw) {
        m_OffsetMovingHover = Random::Range(-m_Speed, m_Speed);
        m_HoverOffsetCameraY = Random::Range(2.0f, m_HoverOffsetY);
        point = Position() + away * Random::Range(0.0f, m_HoverOffsetX);
    }
    return m_HoveringPosition = Utilss::ClampCamera(point);
}

// The step is per call, not per second: from a scale of 0.5 it takes about 34 to 63 calls. Only at
// full size does the enemy count as in view and get its collider.
void Enemy::Zoom() {
    if (!_IsZoom || HeightAboveCamera() >= kZoomHeight) return;
    const float scale = Clamp01(Self().LocalScale().x + Random::Range(0.008f, 0.015f));
    Self().SetLocalScale({scale, scale, 1});
    SetImageAlpha(scale);
    if (scale < 1) return;
    IsInSideCamera = true;
    _IsZoom = false;
    if (m_Collider) m_Collider->SetEnabled(true);
}

void Enemy::SetImageAlpha(float alpha) {
    if (m_Image && m_Image->m_SpriteRenderer) m_Image->m_SpriteRenderer->color = kWhite.WithAlpha(alpha);
}

bool Enemy::IsShipInRange() const {
    return Distance(Position(), AIController::GetPlayerPosition()) <= kRange;
}

// Looks at height alone. With the ship at y 30, an enemy at 10 is 20 behind and goes, while one
// above the ship never counts as behind.
bool Enemy::IsLeftBehind() const {
    return !IsLastEnemy && m_EnemyType != EnemyType::BOSS &&
           AIController::GetPlayerPosition().y - Position().y > kRange;
}

float Enemy::HeightAboveCamera() const {
    return Position().y - GameManager::CameraPosition().y;
}

}  // namespace q7
