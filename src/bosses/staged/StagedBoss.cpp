/*
 * Carries a boss from its entrance to its last gun. Battlecry sorts the guns and starts the appear
 * state, OnAppearing flies in and then hands over to OnArrived, and OnWeaponRunning lets the
 * subclass attack from the fire line down. Subclasses bring groups into play through Open and can
 * count losses through CheckBossDead.
 */
#include "bosses/staged/StagedBoss.h"

#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {

template <class Base>
void StagedBoss<Base>::Describe(Fields& fields) {
    Base::Describe(fields);
    if (m_Staging.patrols) fields("paths", paths);
}

template <class Base>
void StagedBoss<Base>::OnCreate() {
    Base::OnCreate();
    this->IsHideOnRadar = m_Staging.hiddenOnRadar;
}

template <class Base>
void StagedBoss<Base>::Battlecry() {
    AssignGuns();
    this->Self().SetLocalScale({m_Staging.scale, m_Staging.scale, 1});
    if (m_Staging.patrols) this->ChoosePath(paths);
    this->SetHullHittable(false);
    this->ChangeState(CharacterAppearState::Instance());
}

template <class Base>
void StagedBoss<Base>::OnAppearing() {
    Base::SendMoveOutOrder();
    if (!this->FlyTo(m_Staging.height)) return;
    this->IsHoldingFire = false;
    this->ChangeState(this->IsMovePath ? CharacterMovePathState::Instance() : CharacterWaitState::Instance());
    OnArrived();
}

template <class Base>
void StagedBoss<Base>::OnWeaponRunning() {
    if (this->IsHoldingFire || this->_IsDie) return;
    if (this->Position().y <= GameManager::CameraPosition().y + m_Staging.fireLine) AttackBehavior();
}

template <class Base>
void StagedBoss<Base>::Open(GunGroup& group, const OpenOrder& order, const Callback& destroyed) {
    if (std::exchange(group.opened, true)) return;
    // With a period of 2 and a head start of 0.8 the timer starts at 1.6, so the first shot is due
    // 0.4 seconds after running is set.
    group.timer = group.period * order.headStart;
    for (const Ref<StagedPart>& gun : group.guns) {
        // Must be added before the gun opens, since it can report within that call.
        gun->_OpenWeaponDone.Add({this, [&group] { group.running = true; }});
        gun->Open();
        this->MakeTarget(gun, order.share, order.bar);
        gun->onDestroyEvent.Add(destroyed);
    }
}

template <class Base>
void StagedBoss<Base>::CheckBossDead(int total) {
    if (++_CountWeaponDestroy == total) this->StartDying();
}

// The member bodies live in this source file, so a further Base needs its own line here.
template class StagedBoss<Boss>;
template class StagedBoss<MiniBoss>;

}  // namespace q7
