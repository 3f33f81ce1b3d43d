/// The states that every character shares: `ChangeState(CharacterHoverState::Instance());`
#pragma once

#include "core/entities/Character.h"

namespace q7 {

/// Stands still, and obeys the orders to follow, chase or move.
class CharacterWaitState final : public SharedState<CharacterWaitState, Character> {
public:
    // The state is shared between characters and its methods are const, so anything that differs
    // from one character to the next, such as a timer or a target, has to live in the owner.
    void Enter(Character& owner) const override { owner.OnStartWait(); }
    void Execute(Character& owner) const override { owner.OnWaiting(); }
    // Telegrams are answered by the state itself, not by a hook on Character as entering and
    // waiting are.
    bool OnMessage(Character& owner, const Telegram& telegram) const override;
};

// Needs a class of its own, like the wait state, because it overrides OnMessage; the template
// below binds only enter, execute and exit hooks.
class CharacterMoveState final : public SharedState<CharacterMoveState, Character> {
public:
    void Enter(Character& owner) const override { owner.OnStartMove(); }
    void Execute(Character& owner) const override { owner.OnMoving(); }
    bool OnMessage(Character& owner, const Telegram& telegram) const override;
};

// The hooks are member functions of Character, fixed at compile time, and nullptr stands for a
// step with no hook: the global state has nothing on entry, and a state that names two hooks has
// nothing on exit. The hooks are the whole identity of the type, so two aliases that list the same
// three would be one and the same state.
template <auto OnEnter, auto OnExecute, auto OnExit = nullptr>
using CharacterState = HookState<Character, OnEnter, OnExecute, OnExit>;

using CharacterGlobalState = CharacterState<nullptr, &Character::OnRunning>;
using CharacterChasingState = CharacterState<&Character::OnStartChase, &Character::OnChasing>;
using CharacterFollowState = CharacterState<&Character::OnStartFollow, &Character::OnFollowingTarget>;
using CharacterDeadState = CharacterState<&Character::OnStartDead, &Character::OnDying>;
using CharacterTransformState =
    CharacterState<&Character::OnStartTransform, &Character::OnTransforming, &Character::OnExitTransform>;
using CharacterRotatingState =
    CharacterState<&Character::OnStartRotate, &Character::OnRotating, &Character::OnExitRotate>;
using CharacterMoveByOrbits = CharacterState<&Character::OnStartMoveByOrbits, &Character::OnMovingByOrbits>;
using CharacterMoveBySplineOrbits =
    CharacterState<&Character::OnStartMoveBySplineOrbit, &Character::OnMovingBySplineOrbit,
                   &Character::OnEndMoveBySplineOrbit>;
using CharacterMovePathState = CharacterState<&Character::OnMovePathStart, &Character::OnMovePathRunning>;
using CharacterHoverState = CharacterState<&Character::OnStartHover, &Character::OnHovering, &Character::OnExitHover>;
using CharacterHorizontalState = CharacterState<nullptr, &Character::OnHoziontalMoving>;
using CharacterMoveOutState =
    CharacterState<&Character::OnStartMoveOut, &Character::OnMovingOut, &Character::OnExitMoveOut>;
using CharacterAppearState =
    CharacterState<&Character::OnStartAppear, &Character::OnAppearing, &Character::OnExitAppear>;
using MeteoriteState = CharacterState<&Character::OnMeteoriteStart, &Character::OnMeteoriteRunning>;
using FollowPlayerState = CharacterState<&Character::OnFollowPlayerStart, &Character::OnFollowPlayerRunning>;

}  // namespace q7
