/*
 * Brings an enemy onto the screen: Battlecry sets its look, then either settles it at once or
 * enters the appear state. In that state OnStartAppear draws a target point and OnAppearing steps
 * towards it until Settle takes over. Braking overwrites the speeds, so arrival restores them from
 * the base values. Subclasses override Settle to choose the lasting flight.
 */
#include "enemies/FlyInEnemy.h"

#include "core/entities/CharacterStates.h"
#include "core/entities/PartSprite.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"

namespace q7 {
namespace {

/// Above the camera.
constexpr float kBrakeHeight = 11;
constexpr float kBrakedSpeed = 3;
constexpr float kBrakedAcceleration = 1;

float WholeBetween(int lowest, int highest) {
    // The integer range leaves out its upper end, hence the 1: from -3 to 2 there are six possible
    // values.
    return static_cast<float>(Random::Range(lowest, highest + 1));
}

}  // namespace

void FlyInEnemy::OnCreate() {
    RoutineEnemy::OnCreate();
    IsFollowCamera = true;
}

void FlyInEnemy::Battlecry() {
    IsFollowCamera = true;
    ShowArrival();
    ChooseEntrance();
}

void FlyInEnemy::ShowArrival() {
    Self().SetLocalScale({m_Arrival.scale, m_Arrival.scale, 1});
    if (m_Arrival.faded) SetImageAlpha(0.5f);
    _IsZoom = m_Arrival.zooms;
    if (_IsZoom && m_Collider) m_Collider->SetEnabled(false);
}

void FlyInEnemy::ChooseEntrance() {
    if (Random::Range(0, 2) == 1) {
        Settle();
    } else {
        ChangeState(CharacterAppearState::Instance());
    }
}

void FlyInEnemy::Settle() {
    ChangeState(CharacterHoverState::Instance());
}

void FlyInEnemy::OnRunning() {
    RoutineEnemy::OnRunning();
    if (IsDeactive) return;
    Zoom();
    if (m_FacesShip) OnFacingGunToPlayer();
}

void FlyInEnemy::OnFacingGunToPlayer() {
    AimAtShip(m_Image);
}

void FlyInEnemy::OnStartAppear() {
    RoutineEnemy::OnStartAppear();
    if (m_FlyIn.plain) return;
    const float x = WholeBetween(-3, 2);
    const float y = m_FlyIn.wholeHeight ? WholeBetween(RoundToInt(m_FlyIn.lowest), RoundToInt(m_FlyIn.highest))
                                        : Random::Range(m_FlyIn.lowest, m_FlyIn.highest);
    m_AppearingOffsetPos = {x, y, 0};
    _IsChangeSpeed = false;
}

void FlyInEnemy::OnAppearing() {
    RoutineEnemy::OnAppearing();
    if (m_FlyIn.plain) return;
    // The flag lets this run once per fly-in; without it the top speed would be drawn anew on
    // every later step.
    if (!_IsChangeSpeed && HeightAboveCamera() < kBrakeHeight) {
        _IsChangeSpeed = true;
        m_Speed = kBrakedSpeed;
        m_Acceleration = kBrakedAcceleration;
        m_MaxSpeed = WholeBetween(m_FlyIn.slowest, m_FlyIn.fastest);
    }
    // The target is worked out from the camera each time, so it keeps its place on the screen
    // while the camera moves.
    if (!StepTowards(GameManager::CameraPosition() + m_AppearingOffsetPos)) return;
    IsHoldingFire = false;
    m_Speed = m_BaseSpeed;
    m_MaxSpeed = m_BaseMaxSpeed;
    m_Acceleration = m_BaseAccelerationSpeed;
    Settle();
}

}  // namespace q7
