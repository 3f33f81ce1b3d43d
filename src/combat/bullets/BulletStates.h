/// A bullet's motions. All their data lives on the bullet.
#pragma once

#include "combat/bullets/Bullet.h"

namespace q7 {

// Builds the motions a bullet can be given as types, pairing a Bullet member that runs on entry
// with one that runs while the motion lasts. A null hook means there is nothing to call at that
// point, and the waiting state has neither. Motions whose first hook is null prepare nothing on
// entry, so their angles, paths or speeds have to be on the bullet before they begin.
template <auto OnStart, auto OnRunning>
using BulletState = HookState<Bullet, OnStart, OnRunning>;

using BulletGlobalState = BulletState<nullptr, &Bullet::OnRunning>;
using BulletWaitingState = BulletState<nullptr, nullptr>;
using BulletMoveFowardState = BulletState<&Bullet::OnStartMoveFoward, &Bullet::OnMovingFoward>;
using BulletArcMoveState = BulletState<&Bullet::OnStartArcMove, &Bullet::OnArcMoving>;
using BulletChasingState = BulletState<&Bullet::OnStartChase, &Bullet::OnChasing>;
using BulletHalfChaseState = BulletState<&Bullet::OnStartHalfChase, &Bullet::OnHalfChasing>;
using BulletMixState = BulletState<&Bullet::OnStartFireMix, &Bullet::OnFireMixing>;
using BulletBouncingType = BulletState<&Bullet::OnStartBouncingType, &Bullet::OnDoingBouncingType>;
using BulletWaveState = BulletState<&Bullet::OnWaveStart, &Bullet::OnWaveRunning>;
using BulletMoveRotateState = BulletState<nullptr, &Bullet::OnMoveRotateRunning>;
using BulletMoveByPath = BulletState<nullptr, &Bullet::OnBulletMovePathRunning>;
using BulletPaintState = BulletState<nullptr, &Bullet::OnPaintRunning>;
using BulletMainShip4State = BulletState<nullptr, &Bullet::OnBulletMainShip4Running>;
using BulletMainShip5State = BulletState<nullptr, &Bullet::OnBulletMainShip5Running>;

}  // namespace q7
