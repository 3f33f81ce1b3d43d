/*
 * Runs two heads and the lightning between them as one enemy, with separate hit points for each
 * head. InitSpecification equips the heads and hooks their destruction, which stops the fire and
 * switches the lightning off. The enemy itself stays until it dies or both heads have dropped
 * below the view.
 */
#include "enemies/Enemy119.h"

#include "battle/hud/HPBar.h"
#include "battle/hud/HpBarManager.h"
#include "combat/weapons/MainPart.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Enemy119::Describe(Fields& fields) {
    RosterEnemy::Describe(fields);
    fields("m_Head1", m_Head1);
    fields("m_Head2", m_Head2);
    fields("m_LightningLine", m_LightningLine);
}

void Enemy119::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    RosterEnemy::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    const Ref<HpBarManager> bars = GameManager::Instance()->m_HpBarManager;
    for (const Ref<MainPart>& head : m_MainParts) {
        if (bars) head->m_HpBar = bars->PullHpBar(CharacterSize::MEDIUM);
        head->ActiveStandalone(m_MaxHp);
        // The head is captured by value, since the loop variable is gone by the time the event
        // fires.
        head->onDestroyEvent.Add({this, [this, head] { OnHeadDestroyed(*head); }});
        head->SetActive(true);
    }
    // Has to follow the loop: each head takes the single amount, and the enemy then holds the sum.
    // With 100, the heads get 100 each and the enemy 200.
    m_HP = m_MaxHp *= 2;
    if (Require(HasHeads() && m_LightningLine, "a head or its lightning")) m_LightningLine->SetActive(true);
}

void Enemy119::SetHeadPoints(Vec3 first, Vec3 second) {
    if (!HasHeads()) return;
    m_Head1->SetPosition(first);
    m_Head2->SetPosition(second);
}

void Enemy119::OnRunning() {
    RosterEnemy::OnRunning();
    const Ref<CameraController> camera = GameManager::Instance()->m_CameraController;
    // The base call may already have returned the enemy to the pool.
    if (IsDeactive || !HasHeads() || !camera) return;
    // Compares the higher head, so one head still above the border keeps both in play.
    if (camera->m_BottomBorder->Position().y > std::max(m_Head1->Position().y, m_Head2->Position().y)) ReturnToPool();
}

void Enemy119::StopFire() {
    RosterEnemy::StopFire();
    if (m_LightningLine) m_LightningLine->SetActive(false);
}

void Enemy119::OnHeadDestroyed(MainPart& head) {
    StopFire();
    GameManager::Instance()->PutEffect("Explosion_9", head.Position());
    head.SetActive(false);
}

void Enemy119::OnStartDead() {
    GameManager::Instance()->AddScoresByHP(m_MaxHp);
    OnDrop();
    ReturnToPool();
    ShakeCamera();
}

void Enemy119::Reset() {
    RosterEnemy::Reset();
    for (const Ref<MainPart>& head : m_MainParts) Retire(*head);
}

}  // namespace q7
