/*
 * Gives enemy kinds checked access to their weapons and a common measure of the angle to the ship.
 * The helpers that take weapon indices go through Weapon, which logs a missing one and returns
 * null, so the rest of the list still gets its turn. AimAtShip snaps to the angle from
 * AngleToShip, while TurnToShip approaches it gradually.
 */
#include "enemies/RosterEnemy.h"

#include "battle/hud/HPBar.h"
#include "battle/hud/HpBarManager.h"
#include "combat/weapons/MainPart.h"
#include "core/entities/AIController.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"

namespace q7 {
namespace {

constexpr float kShakeForce = 0.075f;

Vec3 DirectionToShip(Vec3 from) {
    // Dropping the depth first keeps a difference in z from shortening the direction on the
    // screen.
    return Normalized({Vec2(AIController::GetPlayerPosition() - from), 0});
}

}  // namespace

void RosterEnemy::OnCreate() {
    Init();
    IsAI = true;
    m_TargetType = IngameType::MAIN_FIGHTER;
}

void RosterEnemy::OnStartDead() {
    Enemy::OnStartDead();
    if (m_Death == Death::Shakes) ShakeCamera();
}

void RosterEnemy::ShakeCamera() {
    GameManager::Instance()->ShakeCamera(kShakeForce);
}

Ref<MainPart> RosterEnemy::Weapon(int index) const {
    // The size test comes first because it guards the two accesses after it; a part without its
    // record counts as missing too.
    if (index < std::ssize(m_MainParts) && m_MainParts[index] && m_MainParts[index]->m_PartInfo)
        return m_MainParts[index];
    Log::Error("{} has no weapon {}, or no record for it", Self().Name(), index);
    return nullptr;
}

void RosterEnemy::FireWeapons(Weapons weapons) {
    for (const int index : weapons) {
        if (const Ref<MainPart> weapon = Weapon(index)) weapon->Fire();
    }
}

void RosterEnemy::PlayPrefire(Weapons weapons) {
    for (const int index : weapons) {
        if (const Ref<MainPart> weapon = Weapon(index)) weapon->PlayPrefireEffect();
    }
}

void RosterEnemy::StopPrefire(Weapons weapons) {
    for (const int index : weapons) {
        if (const Ref<MainPart> weapon = Weapon(index)) weapon->StopPrefireEffect();
    }
}

void RosterEnemy::WhenShotDone(Weapons weapons, const Callback& reaction) {
    for (const int index : weapons) {
        if (const Ref<MainPart> weapon = Weapon(index)) weapon->onShootDoneEvent.Add(reaction);
    }
}

void RosterEnemy::IdleWhenShotDone(Weapons weapons, std::string_view clip) {
    // The lambda keeps a view of the clip's name and not a copy, so the characters must outlive
    // the listener. A string literal does; a temporary string would not.
    WhenShotDone(weapons, {this, [this, clip] { Animate(clip); }});
}

void RosterEnemy::StopPrefireWhenShotDone(Weapons weapons) {
    // Each weapon gets a listener of its own, so the first to finish does not end the others'
    // effects. The index is captured by value because the list is gone when the event comes.
    for (const int index : weapons) WhenShotDone({index}, {this, [this, index] { StopPrefire({index}); }});
}

void RosterEnemy::Animate(std::string_view clip) {
    if (m_Image) m_Image->PlayAnimation(clip, true);
}

float RosterEnemy::AngleToShip(Vec3 from) {
    return Utilss::AngleBetweenVectors(DirectionToShip(from), kDown);
}

void RosterEnemy::AimAtShip(ObjectArg object, ObjectArg measuredFrom) {
    if (!object.Object() || !measuredFrom.Object()) return;
    const Vec3 from = measuredFrom.Object()->Position();
    // Aiming also leaves the direction to the ship in m_Direction, even when only a part of the
    // enemy is turned.
    m_Direction = DirectionToShip(from);
    object.Object()->SetLocalRotation(AngleToShip(from));
}

void RosterEnemy::TurnToShip(ObjectArg object, float rate) {
    if (const Ref<SceneObject>& turned = object.Object()) {
        // At a rate of 5 and a frame of 1/60 second, a twelfth of the angle is closed: 7.5 of 90
        // degrees, then less each frame.
        turned->SetRotation(LerpAngle(turned->Rotation(), AngleToShip(turned->Position()), rate * Time::Delta()));
    }
}

bool RosterEnemy::Require(bool present, std::string_view field) const {
    if (!present) Log::Error("{} lacks {}", Self().Name(), field);
    return present;
}

void RosterEnemy::Retire(MainPart& part) {
    // A part that never stood alone holds its catalogue id, which may be another entity's.
    if (IngameEntityManager::Instance()->GetEntityFromID(part.ID()).Get() == &part) part.UnregisterInScene();
    if (!part.m_HpBar) return;
    part.m_HpBar->SetActive(false);
    if (const Ref<HpBarManager> bars = GameManager::Instance()->m_HpBarManager) bars->PushHpBar(part.m_HpBar);
    // Clearing the reference keeps a second call from handing the same bar back twice.
    part.m_HpBar = nullptr;
}

}  // namespace q7
