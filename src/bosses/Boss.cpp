/*
 * Carries what bosses share: setup, weapon parts that can be destroyed on their own, movement
 * relative to the camera, and a drawn-out death. StartDying changes to the dead state; OnStartDead
 * hides the body, credits the kill and sets a timer, OnDying runs that timer down, and Leave
 * cleans up and destroys the boss. The win detector is switched off in Init and comes back at the
 * end of OnDying.
 */
#include "bosses/Boss.h"

#include <algorithm>
#include <utility>

#include "battle/hud/HPBar.h"
#include "battle/hud/HpBarManager.h"
#include "combat/weapons/MainPart.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/ProfileManager.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {

namespace {

constexpr float kDyingSeconds = 4;
constexpr int kDyingPhase = 3;
constexpr int kDeathCoins = 30;

}  // namespace

void Boss::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields("m_BossBody", m_BossBody);
    fields("m_ExplosionPositionParent", m_ExplosionPositionParent);
}

void Boss::OnCreate() {
    Init();
    ChangeState(CharacterWaitState::Instance());
}

void Boss::Init() {
    Character::Init();
    IsAI = true;
    m_EnemyType = EnemyType::BOSS;
    m_TargetType = IngameType::MAIN_FIGHTER;
    IsFollowCamera = true;
    GameManager::Instance()->SetActiveWinDetectingCollider(false);
    if (m_ExplosionPositionParent) m_ExplosionPositions = m_ExplosionPositionParent->Children();
}

void Boss::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Enemy::InitWeaponPart(parts, level);
    for (const Ref<MainPart>& part : m_MainParts) {
        if (!part || part->m_PartInfo) continue;
        Log::Error("{} has no weapon record", part->Self().FullName());
        part->m_Owner = this;
    }
}

void Boss::Reset() {
    for (const Ref<MainPart>& part : Self().GetComponentsInChildren<MainPart>(true)) {
        Tween::KillAll(part);
        // Tweens stop on all the parts, but only live standalone ones go on to be unregistered and
        // to give back a bar.
        if (!part->IsStandalone || part->IsDestroyed()) continue;
        part->UnregisterInScene();
        // The exchange empties m_HpBar, so a second Reset cannot hand the same bar back twice.
        if (part->m_HpBar) GameManager::Instance()->m_HpBarManager->PushHpBar(std::exchange(part->m_HpBar, nullptr));
    }
    Enemy::Reset();
}

void Boss::OnStartDead() {
    _IsDie = true;
    ShowBody(false);
    Profile().IncreaseKilledBoss(1);
    GameManager::Instance()->AddScoresByHP(m_MaxHp);
    ProfileManager::Instance()->NotifIngameQuest(MissionTargetID::DESTROY_ALL);
    m_EnragePoint = kDyingPhase;
    m_DyingTime = kDyingSeconds;
    Start(OnExploding());
}

Routine Boss::OnExploding() {
    for (const Ref<SceneObject>& anchor : m_ExplosionPositions) {
        GameManager::Instance()->PutEffect("Explosion_8", anchor->Position());
        co_await WaitSeconds(Random::Range(0.1f, 0.3f));
    }
}

void Boss::OnDying() {
    // Once the time has run out, further calls stop here, so the drop and the win detector come
    // only once.
    if (m_DyingTime <= 0) return;
    m_DyingTime -= Time::Delta();
    FlashAll();
    if (m_DyingTime > 0) return;

    const Ref<GameManager> game = GameManager::Instance();
    game->ActiveWinDetectingCollider(GameManager::CameraPosition() + kUp * WinTriggerHeight());
    game->PutEffect("Explosion_7", Position());
    OnDrop();
    // Must come last: it resets and destroys the boss, whose position the effect and the drop
    // still need.
    Leave();
}

void Boss::OnDrop() {
    GameManager::Instance()->DeadDropItem(*this, Position(), kDeathCoins, true);
}

void Boss::FlashAll() {
    if (m_Image) m_Image->Flash();
    for (const Ref<MainPart>& part : m_MainParts) {
        if (part) part->Flash();
    }
}

void Boss::SendMoveOutOrder() {
    IngameEntityManager::Instance()->SendMessageToAllEnemy(Telegram::MoveOut());
}

bool Boss::FlyTo(float height) {
    // Worked out anew on every call, so the target keeps its height on the screen while the camera
    // moves.
    m_MovingTargetPos = GameManager::CameraPosition() + kUp * height;
    return StepTowards(m_MovingTargetPos);
}

void Boss::ChoosePath(const std::vector<Ref<Path>>& paths) {
    const Ref<Path> path = paths.empty() ? nullptr : paths[Random::Range(0, static_cast<int>(paths.size()))];
    if (!path) {
        Log::Error("{} has no path to fly", Self().Name());
        return;
    }
    SetMovePath();
    OnMovePathSetup(GameManager::CameraPosition().y, path->Sample(), false);
}

void Boss::SetHullHittable(bool hittable) {
    if (m_Collider) m_Collider->SetEnabled(hittable);
}

void Boss::ShowBody(bool show) {
    if (m_BossBody) m_BossBody->SetActive(show);
}

Boss::PartList Boss::Parts(size_t first, size_t count) const {
    PartList parts;
    for (size_t i = first; i < first + count; ++i) {
        // Missing parts are left out, not kept as gaps: asking for 2 parts from index 3 when slot
        // 3 is empty returns one part, and it sits at index 0.
        if (i < m_MainParts.size() && m_MainParts[i]) {
            parts.push_back(m_MainParts[i]);
        } else {
            Log::Error("{} has no weapon part {}", Self().Name(), i);
        }
    }
    return parts;
}

bool Boss::IsAlive(const Ref<MainPart>& part) {
    return part && !part->IsDestroyed();
}

bool Boss::AllDestroyed(std::span<const Ref<MainPart>> parts) {
    // An empty reference counts as destroyed, and an empty list gives true.
    return std::ranges::none_of(parts, IsAlive);
}

// The product is taken in 64 bits: 50,000,000 HP at 60 percent passes through 3,000,000,000, too
// large for a 32-bit int, before the division gives 30,000,000.
void Boss::MakeTarget(const Ref<MainPart>& part, int percent, std::optional<CharacterSize> bar) {
    if (!part) return;
    // A part that started without HP could never be destroyed.
    part->ActiveStandalone(std::max(1, static_cast<int>(int64_t{m_MaxHp} * percent / 100)));
    if (!bar) return;
    part->m_HpBar = GameManager::Instance()->m_HpBarManager->PullHpBar(*bar);
    if (part->m_HpBar) part->m_HpBar->SetCurrentPercentHP(100);
}

void Boss::SinkWreck(MainPart& part) {
    if (!part.m_PartSprite) return;
    part.m_PartSprite->SetSortingLayer("DestroyedFighter");
    part.m_PartSprite->SetOrder(6);
}

void Boss::StartDying() {
    // OnStartDead sets _IsDie, so later calls cannot count the kill again or restart the timer.
    if (!_IsDie) ChangeState(CharacterDeadState::Instance());
}

void Boss::Leave() {
    Reset();
    SetActive(false);
    Destroy(this);
}

}  // namespace q7
