/*
 * Runs a fight in three phases that m_EnragePoint counts. Damage to the hull passes through
 * Damaged to EnrageUp, which dents the boss below 75% HP and calls ShedArmour at 50%. After that
 * the hull is out of play, and each big gun that is destroyed calls Damaged(0) to check whether it
 * was the last. Attacks run beside this: OnWeaponRunning counts down to the next skill, and two
 * skills alternate in each half of the fight. The longer skills are routines that hold the
 * countdown through IsShooting.
 */
#include "bosses/classic/Boss1.h"

#include <array>

#include "bosses/classic/Boss1Guns.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"

namespace q7 {

namespace {

/// The weapon record of each part: the two guns of a pair share one.
constexpr std::array<size_t, 6> kRecordOfPart{0, 1, 1, 2, 3, 3};
constexpr float kSkillPause = 3;
constexpr float kIdleAnimPeriod = 4;

// A gun destroyed in the middle of its burst counts as done. Otherwise the routines that wait for
// it could hang and the boss would stop attacking.
bool IsBusy(const MainPart& gun) {
    return !gun.IsFinishedShoot && !gun.IsDestroyed();
}

}  // namespace

void Boss1::OnCreate() {
    Boss::OnCreate();
    m_HpBarOffset = 2.3f;
    m_MaxAttackSpeed = 0.2f;
}

void Boss1::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    std::vector<const PartInfo*> records;
    records.reserve(kRecordOfPart.size());
    // A missing record becomes a null entry and keeps its place. With three records the list is 0,
    // 1, 1, 2, null, null, so the part indices used below still fit.
    for (const size_t record : kRecordOfPart) records.push_back(record < parts.size() ? parts[record] : nullptr);
    Boss::InitWeaponPart(records, level);

    m_MiniCenterGun = Part<MainPart>(0);
    m_MiniSideGuns = Parts(1, 2);
    m_BigCenterGun = Part<WeaponBoss1BigCenterGun>(3);
    m_BigSideGuns = Parts(4, 2);
    m_Phase2WeaponList = Parts(3, 3);

    if (m_MiniCenterGun) m_MiniCenterGunReloadTime = m_MiniCenterGun->GetReloadTime();
    if (!m_MiniSideGuns.empty()) m_MiniSideGunReloadTime = m_MiniSideGuns.front()->GetReloadTime();
    if (m_BigCenterGun) {
        m_BigCenterGun->PlayGunAnim("idle1", true);
        m_BigCenterGunReloadTime = m_BigCenterGun->GetReloadTime();
    }
    for (const Ref<MainPart>& gun : m_BigSideGuns) {
        gun->PlayGunAnim("idle", true);
        gun->onShootDoneEvent.Add({gun, [gun] { gun->PlayGunAnim("idle", false); }});
        m_BigSideGunReloadTime = gun->GetReloadTime();
    }
    for (const Ref<MainPart>& gun : m_Phase2WeaponList) {
        // The big guns stay out of the fight until ShedArmour sets this to true.
        gun->SetReadyFight(false);
        gun->FaceToTarget(AIController::FindingPlayer());
        const auto onDestroyed = [this, gun] {
            SinkWreck(*gun);
            // Zero damage takes no HP. The call only makes EnrageUp look at the remaining big
            // guns.
            Damaged(0);
        };
        gun->onDestroyEvent.Add({this, onDestroyed});
    }
    ShowBody(true);
}

void Boss1::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) {
    Boss::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    PlayHullAnim("idle1a");
    // The first idle animation has just been started, so the next turn of PlayIdleAnim goes to its
    // partner, "idle1a2".
    m_CurrentIdleState = 2;
    IsHoldingFire = true;
}

void Boss1::Battlecry() {
    ChangeState(CharacterAppearState::Instance());
}

void Boss1::OnStartAppear() {
    Boss::OnStartAppear();
    SendMoveOutOrder();
    SetPosition(GameManager::CameraPosition() + kUp * 15.0f);
    m_AppearingOffsetPos = kUp * 5.0f;
}

void Boss1::OnStartHover() {
    m_HoverOffsetX = 2;
    Boss::OnStartHover();
}

// ShedArmour leads here. The boss waits out the two seconds of m_TransformingTime before it may
// fire and hover again.
void Boss1::OnTransforming() {
    m_TransformingTime -= Time::Delta();
    if (m_TransformingTime > 0) return;
    IsHoldingFire = false;
    ChangeState(CharacterHoverState::Instance());
}

void Boss1::OnRunning() {
    Boss::OnRunning();
    Self().SetRotation(180);
    if (IsFighting()) UpdateIdleAnim();
}

bool Boss1::IsFighting() const {
    return !_IsDie && !m_StateMachine.isInState(CharacterAppearState::Instance()) &&
           !m_StateMachine.isInState(CharacterTransformState::Instance());
}

void Boss1::UpdateIdleAnim() {
    m_IdleTime += Time::Delta();
    if (m_IdleTime < kIdleAnimPeriod) return;
    m_IdleTime = 0;
    PlayIdleAnim();
}

void Boss1::PlayIdleAnim() {
    // Once the armour is coming off, the idle timer must not cut into the "remove" animation or
    // the "idle2b" that follows it.
    if (m_EnragePoint >= kStripped) return;
    const bool first = m_CurrentIdleState == 1;
    if (m_EnragePoint == kHealthy) {
        PlayHullAnim(first ? "idle1a" : "idle1a2");
    } else {
        PlayHullAnim(first ? "idle2b" : "idle2b2");
    }
    m_CurrentIdleState = first ? 2 : 1;
}

void Boss1::PlayHullAnim(std::string_view name) {
    if (m_Image) m_Image->PlayAnimation(name, false);
}

void Boss1::OnHit(int damage, Vec3 hitPosition) {
    if (!IsDead()) Boss::OnHit(damage, hitPosition);
}

void Boss1::Damaged(int damage) {
    for (const Ref<MainPart>& gun : m_MainParts) {
        if (gun) gun->Flash();
    }
    EnrageUp(damage);
}

void Boss1::Dead() {
    // However hard the dented hull is hit, the big guns are still to be fought.
    if (m_EnragePoint == kDented) {
        // One HP is enough to keep the boss going, and out of a maximum of 100 it is 1%, which is
        // under the 50% mark at which EnrageUp sheds the armour.
        m_HP = 1;
    } else {
        Boss::Dead();
    }
}

// Moves on by one phase at most in each call. A hit that takes the healthy boss from 80% to 40%
// only dents it, and the next one sheds the armour. Exactly 75% still counts as healthy, while
// exactly 50% is enough to shed.
void Boss1::EnrageUp(int damage) {
    if (m_EnragePoint == kHealthy) {
        Boss::Damaged(damage);
        if (_IsDie || GetCurrentHpPercentage() >= 75) return;
        m_EnragePoint = kDented;
        for (const Ref<MainPart>& gun : Parts(0, 3)) gun->ChangeReloadTime(gun->GetReloadTime() * 0.5f);
    } else if (m_EnragePoint == kDented) {
        Boss::Damaged(damage);
        if (GetCurrentHpPercentage() <= 50) ShedArmour();
    } else if (AllDestroyed(m_Phase2WeaponList)) {
        StartDying();
    }
}

void Boss1::ShedArmour() {
    // The phase changes first, so from here on Damaged looks only at the big guns and no longer
    // touches the HP of the hull.
    m_EnragePoint = kStripped;
    m_CurrentSkillIndex = Skill::BigSideSalvo;
    ActiveHpBar(false);
    SetHullHittable(false);
    if (m_Image) {
        m_Image->SetSortingLayer("DestroyedFighter");
        m_Image->SetOrder(5);
        const auto onShed = [this](TrackEntry) { PlayHullAnim("idle2b"); };
        const auto onEvent = [this](TrackEntry, std::string_view event) {
            if (event != "gun2") return;
            for (const Ref<MainPart>& gun : m_BigSideGuns) {
                if (gun->m_PartSprite) gun->m_PartSprite->SetOrder(6);
            }
        };
        m_Image->PlayAnimation("remove", false, 0, {this, onShed}, {this, onEvent});
    }
    for (const Ref<MainPart>& gun : Parts(0, 3)) gun->Destroy();
    for (const Ref<MainPart>& gun : m_Phase2WeaponList) {
        gun->SetReadyFight(true);
        // With a maximum of 1000 HP, the centre gun gets 300 and the side guns 100 each.
        MakeTarget(gun, gun == Ref<MainPart>(m_BigCenterGun) ? 30 : 10);
    }
    IsHideOnRadar = true;
    ChangeState(CharacterTransformState::Instance());
}

void Boss1::OnWeaponRunning() {
    if (IsFighting() && !IsShooting) AttackBehavior();
}

void Boss1::AttackBehavior() {
    m_WaitingNextShootTime -= Time::Delta();
    if (m_WaitingNextShootTime > 0) return;
    // A default that most skills replace: the routines set their own pause when they end. It stays
    // in force after a shot of the big centre gun.
    m_WaitingNextShootTime = kSkillPause;
    switch (m_CurrentSkillIndex) {
        case Skill::SideVolley:
            Start(OnDoingSkill1());
            // The next skill is chosen when the routine starts, not when it ends. ShedArmour may
            // pick BigSideSalvo in the meantime, and a late change would undo that.
            m_CurrentSkillIndex = Skill::CenterShot;
            break;
        case Skill::CenterShot:
            HandleGunShoot(m_MiniCenterGun);
            if (IsAlive(m_MiniCenterGun)) m_MiniCenterGun->PlayHeadGunEffect();
            m_WaitingNextShootTime = m_MiniCenterGunReloadTime;
            m_CurrentSkillIndex = Skill::SideVolley;
            break;
        case Skill::BigSideSalvo:
            Start(OnDoingSkill3());
            m_CurrentSkillIndex = Skill::BigCenterShot;
            break;
        case Skill::BigCenterShot:
            if (IsAlive(m_BigCenterGun)) {
                m_BigCenterGun->PlayAnimFire(
                    {this, [this](TrackEntry) { m_BigCenterGun->PlayGunAnim("idle2", true); }});
                HandleGunShoot(m_BigCenterGun);
                m_BigCenterGun->PlayHeadGunEffect();
            } else {
                m_WaitingNextShootTime = m_BigCenterGunReloadTime;
            }
            m_CurrentSkillIndex = Skill::BigSideSalvo;
            break;
    }
}

void Boss1::HandleGunShoot(const Ref<MainPart>& gun) {
    if (!IsAlive(gun)) return;
    gun->SetFireDirection(GetFireDirection());
    gun->Fire();
}

// The side guns fire one after the other: the second starts when the first has finished or is
// destroyed.
Routine Boss1::OnDoingSkill1() {
    IsShooting = true;
    for (const Ref<MainPart>& gun : m_MiniSideGuns) {
        HandleGunShoot(gun);
        while (IsBusy(*gun)) co_await WaitFrame();
    }
    IsShooting = false;
    m_WaitingNextShootTime = m_MiniSideGunReloadTime;
}

// Both big side guns start together, and the routine goes on when neither is busy.
Routine Boss1::OnDoingSkill3() {
    IsShooting = true;
    for (const Ref<MainPart>& gun : m_BigSideGuns) {
        if (IsAlive(gun)) gun->PlayGunAnim("attack", true);
        HandleGunShoot(gun);
    }
    for (const Ref<MainPart>& gun : m_BigSideGuns) {
        while (IsBusy(*gun)) co_await WaitFrame();
    }
    IsShooting = false;
    // Without the centre gun there is nothing to warn of, so its turn comes at once and only adds
    // its own pause.
    m_WaitingNextShootTime = 0;
    if (!IsAlive(m_BigCenterGun)) co_return;
    m_BigCenterGun->PlayPrefireEffect();
    m_BigCenterGun->PlayLaserLine();
    // This pause is the player's warning: the centre gun fires when it runs out. With a reload
    // time of 2, the shot comes two seconds after the aiming line appears.
    m_WaitingNextShootTime = m_BigSideGunReloadTime;
}

}  // namespace q7
