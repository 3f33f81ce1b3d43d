/*
 * Runs a fight in two stages that is decided by parts alone, since the hull cannot be hit. Each
 * destroyed gun or barrier calls Damaged(0), which checks whether the current stage is cleared.
 * After the first six guns, UpdateEnragePoint enters the transform state, where the boss flies to
 * its place, raises the barriers and opens the panels in turn. StartSecondStage then returns it to
 * the hover state, the only one in which skills are fired. The last big gun or barrier to fall
 * starts the death sequence.
 */
#include "bosses/classic/Boss2.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kBarrierRecord = 31;
constexpr size_t kFirstStageGuns = 6;
constexpr float kEntranceSpeed = 10;
constexpr float kRimDegreesPerSecond = 30;
constexpr float kSkillPause = 3;
constexpr float kBigSideWarning = 0.7f;

}  // namespace

void Boss2::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_LeftPanel", m_LeftPanel);
    fields("m_RightPanel", m_RightPanel);
    fields("m_BorderBody", m_BorderBody);
    fields("m_Barriers", m_Barriers);
    fields("m_BorderPartSprite", m_BorderPartSprite);
    fields("m_CenterPartSprite", m_CenterPartSprite);
    fields("m_LeftPartSprite", m_LeftPartSprite);
    fields("m_RightPartSprite", m_RightPartSprite);
}

void Boss2::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Boss::InitWeaponPart(parts, level);
    // The order of the template's list decides the roles: 0 to 2 are the area guns, 3 to 5 the
    // small ones, 6 and 7 the big side guns and 8 the big centre gun.
    m_AoeGuns = Parts(0, 3);
    m_MiniGuns = Parts(3, 3);
    m_BigSideGuns = Parts(6, 2);
    m_BigCenterGun = Part<MainPart>(8);

    // Covers parts 3 to 7, the small guns and the big side guns. The area guns and the centre gun
    // are not given a target.
    for (const Ref<MainPart>& gun : Parts(3, 5)) gun->FaceToTarget(AIController::FindingPlayer());
    for (const Ref<MainPart>& gun : Parts(0, 9)) {
        const auto onDestroyed = [this, gun] {
            SinkWreck(*gun);
            Damaged(0);
        };
        gun->onDestroyEvent.Add({this, onDestroyed});
    }
    // Empty slots are dropped first, because the loops over the barriers use each entry without a
    // check.
    std::erase(m_Barriers, nullptr);
    for (const Ref<MainPart>& barrier : m_Barriers) {
        barrier->init(kBarrierRecord, level, 1, 0, 0, this, true);
        const auto onDestroyed = [this, barrier] {
            Damaged(0);
            if (barrier->m_PartSprite) barrier->m_PartSprite->ShowImage(false);
        };
        barrier->onDestroyEvent.Add({this, onDestroyed});
    }
    ShowBody(true);
    IsHideOnRadar = true;
}

void Boss2::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    Boss::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    // Has to follow the base call, since MakeTarget works from the maximum HP. With 1000, each of
    // the six guns gets 80.
    UpdateEnragePoint();
}

void Boss2::UpdateEnragePoint() {
    SetHullHittable(false);
    if (m_EnragePoint == 0) {
        for (const Ref<MainPart>& gun : Parts(0, kFirstStageGuns)) MakeTarget(gun, 8);
    } else {
        m_WaitingNextShootTime = 2;
        ChangeState(CharacterTransformState::Instance());
    }
}

void Boss2::Battlecry() {
    ChangeState(CharacterAppearState::Instance());
}

void Boss2::OnStartAppear() {
    Boss::OnStartAppear();
    m_Speed = m_MaxSpeed = kEntranceSpeed;
    SendMoveOutOrder();
    SetPosition(GameManager::CameraPosition() + kUp * 15.0f);
}

void Boss2::OnExitAppear() {
    Boss::OnExitAppear();
    // The entrance is flown at a fixed speed of 10. The boss's own speed comes back here for the
    // rest of the fight.
    m_Speed = m_MaxSpeed = m_BaseSpeed;
}

void Boss2::OnRunning() {
    Boss::OnRunning();
    if (m_BorderBody) m_BorderBody->Rotate(kRimDegreesPerSecond * Time::Delta());
}

void Boss2::Damaged(int /*damage*/) {
    if (m_EnragePoint == 0 && AllDestroyed(m_AoeGuns) && AllDestroyed(m_MiniGuns)) {
        // The stage is raised before the change starts, so a later call cannot start it a second
        // time.
        m_EnragePoint = 1;
        UpdateEnragePoint();
    } else if (m_EnragePoint == 1 && AllDestroyed(m_BigSideGuns) && !IsAlive(m_BigCenterGun) &&
               AllDestroyed(m_Barriers)) {
        StartDying();
    }
}

void Boss2::FlashAll() {
    for (const Ref<PartSprite>& sprite :
         {m_BorderPartSprite, m_CenterPartSprite, m_LeftPartSprite, m_RightPartSprite}) {
        if (sprite) sprite->Flash();
    }
    Boss::FlashAll();
}

void Boss2::OnTransforming() {
    // This also runs down while the boss is still flying to the centre, which does no harm: that
    // step waits for the position, and RaiseBarriers sets the time afresh. From arrival to the
    // second stage it takes 2 + 1 seconds.
    m_TransformingTime -= Time::Delta();
    switch (m_TransformingPhase) {
        case TransformStep::Centring:
            m_Speed = m_MaxSpeed;
            if (FlyTo(2)) RaiseBarriers();
            break;
        case TransformStep::RaisingBarriers:
            if (m_TransformingTime <= 0) OpenPanels();
            break;
        case TransformStep::OpeningPanels:
            if (m_TransformingTime <= 0) StartSecondStage();
            break;
    }
}

void Boss2::RaiseBarriers() {
    for (const Ref<MainPart>& barrier : m_Barriers) barrier->PlayGunAnim("1", false);
    m_TransformingTime = 2;
    m_TransformingPhase = TransformStep::RaisingBarriers;
}

void Boss2::OpenPanels() {
    // The barriers can be shot from here on, one second before the big guns. Passing std::nullopt
    // replaces the default medium bar.
    for (const Ref<MainPart>& barrier : m_Barriers) MakeTarget(barrier, 7, std::nullopt);
    for (const Ref<MainPart>& gun : Parts(0, kFirstStageGuns)) gun->ShowDeadEffect(false);
    if (m_LeftPanel) m_LeftPanel->SetTrigger("OpenLeft");
    if (m_RightPanel) m_RightPanel->SetTrigger("OpenRight");
    if (m_BigCenterGun) {
        m_BigCenterGun->PlayGunAnim("start", false,
                                    {this, [this](TrackEntry) { m_BigCenterGun->PlayGunAnim("idle2", true); }});
    }
    m_TransformingTime = 1;
    m_TransformingPhase = TransformStep::OpeningPanels;
}

void Boss2::StartSecondStage() {
    // With a maximum of 1000 HP, the side guns get 300 each and the centre gun 500.
    for (const Ref<MainPart>& gun : m_BigSideGuns) MakeTarget(gun, 30);
    MakeTarget(m_BigCenterGun, 50);
    IsHoldingFire = false;
    m_CurrentSkillIndex = Skill::BigSideGuns;
    ChangeState(CharacterHoverState::Instance());
}

void Boss2::OnWeaponRunning() {
    // The countdown stands still in the other states, so the two seconds set at the change of
    // stage start to run only when the boss hovers again.
    if (m_StateMachine.isInState(CharacterHoverState::Instance())) AttackBehavior();
}

void Boss2::AttackBehavior() {
    m_WaitingNextShootTime -= Time::Delta();
    // Plays the warning once, in the last 0.7 seconds before the big side guns fire. IsPreFiring
    // blocks a repeat on the following frames until DoSkill3 clears it.
    if (m_WaitingNextShootTime < kBigSideWarning && m_CurrentSkillIndex == Skill::BigSideGuns && !IsPreFiring) {
        IsPreFiring = true;
        for (const Ref<MainPart>& gun : m_BigSideGuns) gun->PlayPrefireEffect();
    }
    if (m_WaitingNextShootTime > 0) return;
    m_WaitingNextShootTime = kSkillPause;
    switch (m_CurrentSkillIndex) {
        case Skill::AreaGuns: return DoSkill1();
        case Skill::SmallGuns: return DoSkill2();
        case Skill::BigSideGuns: return DoSkill3();
        case Skill::BigCenterGun: return DoSkill4();
    }
}

void Boss2::DoSkill1() {
    FireAtPlayer(m_AoeGuns);
    m_CurrentSkillIndex = Skill::SmallGuns;
}

void Boss2::DoSkill2() {
    FireAtPlayer(m_MiniGuns);
    // The area guns are next, so their warning starts now, a full pause of three seconds ahead.
    for (const Ref<MainPart>& gun : m_AoeGuns) gun->PlayPrefireEffect();
    m_CurrentSkillIndex = Skill::AreaGuns;
}

void Boss2::DoSkill3() {
    IsPreFiring = false;
    FireAtPlayer(m_BigSideGuns);
    m_CurrentSkillIndex = Skill::BigCenterGun;
}

void Boss2::DoSkill4() {
    if (m_BigCenterGun) {
        m_BigCenterGun->SetFireDirection(kDown);
        m_BigCenterGun->Fire();
    }
    m_CurrentSkillIndex = Skill::BigSideGuns;
}

void Boss2::FireAtPlayer(const PartList& guns) {
    for (const Ref<MainPart>& gun : guns) {
        // The direction is the boss's own, so the guns of a group are all given the same one.
        gun->SetFireDirection(GetFireDirection());
        gun->Fire();
    }
}

}  // namespace q7
