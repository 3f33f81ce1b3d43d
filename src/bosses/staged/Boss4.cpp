/*
 * Runs a boss fight in two phases with a salvo that interrupts the other guns. Losses of guns
 * arrive in OnChangePhaseAttack, which speeds up what is left, starts the second phase or lets the
 * boss die. AttackBehavior runs the group timers until the salvo is due; then Weapon5Attack stops
 * the other guns and _HoldingFireTime freezes all timers. The salvo fires after a short margin,
 * and its done event resumes the fight.
 */
#include "bosses/staged/Boss4.h"

#include "bosses/patterns/Boss4Patterns.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kSweepLeg = 1.5f;
constexpr float kSalvoHold = 5;
constexpr float kSalvoMargin = 0.5f;

}  // namespace

void Boss4_Weapon3::Describe(Fields& fields) {
    StagedPart::Describe(fields);
    fields("_IsGunLeft", _IsGunLeft);
}

void Boss4_Weapon3::Fire() {
    StagedPart::Fire();
    const float side = _IsGunLeft ? 1 : -1;
    float delay = 0;
    for (const float angle : {20.0f, -10.0f, 20.0f, 0.0f}) {
        // The four legs run back to back, 1.5 seconds each, with delays of 0, 1.5, 3 and 4.5. The
        // gun is back at 0 after 6 seconds. The right gun mirrors the angles: -20, 10, -20, 0.
        Tween::Rotate(this, angle * side, kSweepLeg).WithEase(Ease::Linear).WithDelay(delay);
        delay += kSweepLeg;
    }
}

void Boss4_Weapon3::StopFire() {
    StagedPart::StopFire();
    // Weapon5Attack stops guns without asking whether they are destroyed, so a wreck must not play
    // its idle clip or turn back.
    if (!IsStandalone || IsDestroyed()) return;
    // This has to precede the tween below, because it kills all tweens on the gun. The return leg
    // then starts after 4.5 seconds, when the last leg of a sweep would.
    StopStream();
    Play(_AnimIdle);
    Tween::Rotate(this, 0, kSweepLeg).WithEase(Ease::Linear).WithDelay(3 * kSweepLeg);
}

void Boss4_Weapon3::Destroy() {
    StagedPart::Destroy();
    // StopFire returns early for a destroyed gun, so the stream and the sweep are ended here.
    StopStream();
}

void Boss4_Weapon3::StopStream() {
    // With another kind of pattern the cast gives null, and only the tweens are stopped.
    if (const auto stream = m_ShootPattern.As<Boss4ShotPattern3>()) stream->Stop();
    Tween::KillAll(this);
}

void Boss4::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_Gun1Left", _Gun1Left);
    fields("_Gun1Right", _Gun1Right);
    fields("_Gun2", _Gun2);
    fields("_Gun3Left", _Gun3Left);
    fields("_Gun3Right", _Gun3Right);
    fields("_Gun4", _Gun4);
    fields("_Gun5Left", _Gun5Left);
    fields("_Gun5Right", _Gun5Right);
}

void Boss4::AssignGuns() {
    m_Group1.Assign({_Gun1Left, _Gun1Right});
    m_Group2.Assign({_Gun2});
    m_Group3.Assign({_Gun3Left, _Gun3Right});
    m_Group4.Assign({_Gun4});
    m_Salvo.Assign({_Gun5Left, _Gun5Right});
    // Both guns are hooked up, so the handler runs for each one that finishes.
    for (const Ref<StagedPart>& gun : m_Salvo.guns) gun->onShootDoneEvent.Add({this, &Boss4::OnWeapon5ShootDone});
}

void Boss4::OnArrived() {
    Open(m_Group1, {.share = 15, .headStart = 0.3f}, {this, &Boss4::OnChangePhaseAttack});
    Open(m_Group2, {.share = 25, .headStart = 0.3f}, {this, &Boss4::OnChangePhaseAttack});
    // The salvo guns fire long before they can be hit.
    m_Group1.running = m_Group2.running = m_Salvo.running = true;
}

void Boss4::StartSecondPhase() {
    // Set first, so that any loss from here on is judged by the rules of the second phase.
    _PhaseAttack = 2;
    Open(m_Group3, {.share = 25, .headStart = 0.7f}, {this, &Boss4::OnChangePhaseAttack});
    Open(m_Group4, {.share = 40, .headStart = 0.7f}, {this, &Boss4::OnChangePhaseAttack});
    Open(m_Salvo, {.share = 5, .bar = std::nullopt}, {this, &Boss4::OnChangePhaseAttack});
    m_Group3.running = m_Group4.running = true;
}

void Boss4::OnChangePhaseAttack() {
    if (_PhaseAttack == 1) {
        // Losing gun 2 first changes nothing yet. The phase ends once both groups are gone,
        // whichever falls last; if group 1 goes first, gun 2 fires twice as often.
        if (!m_Group1.AllDestroyed()) return;
        if (m_Group2.AllDestroyed()) {
            StartSecondPhase();
        } else {
            m_Group2.period *= 0.5f;
        }
        return;
    }
    // This compounds with every later loss.
    if (m_Group3.AnyDestroyed()) {
        // Losing both guns of group 3 leaves group 4 at 0.6 * 0.6 = 0.36 of its period and the
        // salvo at 0.49.
        m_Group4.period *= 0.6f;
        m_Salvo.period *= 0.7f;
    }
    if (m_Group3.AllDestroyed() && m_Group4.AllDestroyed() && m_Salvo.AllDestroyed()) StartDying();
}

void Boss4::AttackBehavior() {
    if (_HoldingFireTime > 0) {
        _HoldingFireTime -= Time::Delta();
        return;
    }
    for (GunGroup* group : {&m_Group1, &m_Group2, &m_Group3, &m_Group4}) group->Run();
    // The salvo is not left to Run, since the others must fall silent before it fires. Coming
    // last, it also stops guns that began to fire in this same frame.
    m_Salvo.Tick();
    if (m_Salvo.IsDue()) Weapon5Attack();
}

void Boss4::Weapon5Attack() {
    m_Salvo.timer = 0;
    // This is an upper limit: the done event normally replaces it with the short margin.
    _HoldingFireTime = kSalvoHold;
    for (const GunGroup* group : {&m_Group1, &m_Group2, &m_Group3, &m_Group4}) {
        for (const Ref<StagedPart>& gun : group->guns) gun->StopFire();
    }
    Start(OnWeapon5Shooting());
}

Routine Boss4::OnWeapon5Shooting() {
    co_await WaitSeconds(kSalvoMargin);
    m_Salvo.Fire();
}

void Boss4::OnWeapon5ShootDone() {
    ResumeFire();
    // A salvo that takes 2 seconds thus holds the timers for about 3: 0.5 before it, 2 during it
    // and 0.5 after. The second gun to finish sets the margin anew.
    _HoldingFireTime = kSalvoMargin;
}

}  // namespace q7
