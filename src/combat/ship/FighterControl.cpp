/*
 * Steers the ship by finger and flies it off after a win, through callbacks that the fighter
 * states call on entering, executing and leaving. SetActiveControll switches between steering and
 * waiting, and OnInControlling turns the finger's world position into a target, a step and a
 * banking animation. Win takes a path of its own, in which the ship waits a second and then climbs
 * out above the view.
 */
#include "battle/hud/PanelIngame.h"
#include "combat/ship/Fighter.h"
#include "combat/ship/FighterStates.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/PartSprite.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"

namespace q7 {
namespace {

/// How far the ship may go from the middle of the view.
constexpr Vec2 kReach{5.4f, 9};
/// In TOUCH mode the ship flies this far ahead of the finger.
constexpr Vec3 kAheadOfFinger = kUp;
constexpr float kBankTime = 0.5f;
constexpr float kSlowModeHold = 2;
constexpr float kWinWait = 1;
constexpr float kWinHeight = 18;

Vec3 Finger() {
    return Camera::ScreenToWorld(Input::PointerPosition());
}

}  // namespace

void Fighter::SetActiveControll(bool isActive) {
    // A ship in the win state can't be pulled out of it by a press or release.
    if (!GameManager::Instance()->IsGoodToPause() || m_StateMachine.isInState(FighterWinState::Instance())) return;
    ChangeState(isActive ? FighterInControlState::Instance() : CharacterWaitState::Instance());
}

bool Fighter::IsInControl() const {
    return m_StateMachine.isInState(FighterInControlState::Instance());
}

void Fighter::OnStartInControll() {
    ResetSpeed();
    for (const Ref<Character>& sub : SubFighters()) sub->ResetSpeed();
    // The gap between ship and finger is kept from the moment of touching, so in DRAG mode the
    // ship doesn't jump to the finger.
    if (m_ControlMode == ControlMode::DRAG) m_OffsetMouse = Position() - Finger();
    Hud()->ActiveSlowMode(false);
}

void Fighter::OnInControlling() {
    if (IsDead()) return;
    Vec3 target = Finger() + (m_ControlMode == ControlMode::DRAG ? m_OffsetMouse : kAheadOfFinger);
    if (m_ControlMode == ControlMode::DRAG) {
        // Height is limited relative to the camera: with the camera at y 20 the target stays
        // between 11 and 29. Sideways the limit is 5.4 around world zero, in both modes.
        const float cameraY = GameManager::CameraPosition().y;
        target.y = std::clamp(target.y, cameraY - kReach.y, cameraY + kReach.y);
    }
    m_MovingTargetPos = {std::clamp(target.x, -kReach.x, kReach.x), target.y, 0};
    const Vec3 step = moveToTarget(m_MovingTargetPos);
    Self().Translate(step);

    if (std::abs(step.x) > kTolerance) {
        const int direction = step.x < 0 ? -1 : 1;
        // The time is refilled only on a change of direction, so short stops during one bank add
        // up. After half a second of standing still in total the ship levels out.
        if (direction != m_TurnDirection) m_ReturnMiddleTime = kBankTime;
        Turn(direction);
    } else {
        m_ReturnMiddleTime -= Time::Delta();
        if (m_ReturnMiddleTime <= 0) Turn(0);
    }
}

void Fighter::OnExitInControl() {
    ResetSpeed();
    Turn(0);
    const auto* next = m_StateMachine.NextState();
    if (IsGamePaused() || next == FighterWinState::Instance() || next == CharacterDeadState::Instance()) return;
    if (m_IsHoldingSlowMode) {
        Start(SlowModeLater());
    } else {
        Hud()->ActiveSlowMode(true);
    }
}

Routine Fighter::SlowModeLater() {
    co_await WaitSeconds(kSlowModeHold);
    m_IsHoldingSlowMode = false;
    const Ref<GameManager> game = GameManager::Instance();
    if (game->IsLoss || game->IsWon || game->IsPause) co_return;
    // Two seconds have passed since the finger left, so the state is checked again: the player may
    // be steering by now.
    if (m_StateMachine.isInState(CharacterWaitState::Instance())) Hud()->ActiveSlowMode(true);
}

void Fighter::Turn(int direction) {
    if (direction == m_TurnDirection) return;
    m_TurnDirection = direction;
    TriggerAnimByTurn();
}

void Fighter::TriggerAnimByTurn() {
    constexpr std::array kTriggers{"TurnLeft", "Idle", "TurnRight"};
    // The direction runs from -1 to 1, and adding 1 makes it an index: -1 picks TurnLeft, 0 Idle
    // and 1 TurnRight.
    const std::string_view trigger = kTriggers[m_TurnDirection + 1];
    m_Image->TriggerAnim(trigger);
    for (const Ref<Character>& sub : SubFighters()) sub->m_Image->TriggerAnim(trigger);
}

void Fighter::Win() {
    StopFire();
    ChangeState(FighterWinState::Instance());
}

void Fighter::OnStartWin() {
    m_WinningTime = 0;
    m_Collider->SetEnabled(false);
    // The exit point is fixed once, 18 above the camera, twice as far as steering allows.
    m_OutPosition = {Position().x, GameManager::CameraPosition().y + kWinHeight, 0};
}

void Fighter::OnWinning() {
    m_WinningTime += Time::Delta();
    // The order of the test matters: StepTowards moves the ship, so it must not be called before
    // the wait is over.
    if (m_WinningTime >= kWinWait && StepTowards(m_OutPosition)) ChangeState(CharacterWaitState::Instance());
}

}  // namespace q7
