/*
 * Carries out a character's movements one frame at a time. A set-up method stores the goal in
 * members and in many cases switches state; the state's hooks then advance the position by speed
 * times Time::Delta(), so a running hook must be called once a frame. The movements share m_Speed,
 * m_Direction and m_MovingTargetPos, and a new one inherits the last speed unless its start calls
 * ResetSpeed. An entrance leads into hovering or a patrol, while orbit and spline flights fall
 * back to waiting and then call their callback.
 */
#include "core/entities/AIController.h"
#include "core/entities/Character.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"
#include "engine/scene/Path.h"

namespace q7 {
namespace {

/// How far above the camera an entrance ends.
constexpr float kEntranceHeight = 8;
/// A follower brakes within this distance of its place.
constexpr float kBrakingDistance = 0.3f;
constexpr float kLowestHover = 2;
constexpr float kShortestHoverHop = 1;
/// A narrow hover range may have no point far enough away.
constexpr int kHoverAttempts = 32;

}  // namespace

bool CharacterWaitState::OnMessage(Character& owner, const Telegram& telegram) const {
    switch (telegram.Msg) {
        case MessageTypes::Msg_Follow: owner.FollowTarget(telegram.ExtraObject, telegram.ExtraVector); return true;
        case MessageTypes::Msg_Chase: owner.ChaseToTarget(telegram.ExtraObject); return true;
        case MessageTypes::Msg_MoveToTarget: owner.MoveToTarget(telegram.ExtraVector); return true;
        default: return false;
    }
}

// Returns false even after taking the new target, so the sender of the message is told that it was
// not handled.
bool CharacterMoveState::OnMessage(Character& owner, const Telegram& telegram) const {
    if (telegram.Msg == MessageTypes::Msg_MoveToTarget) owner.SetMovingTarget(telegram.ExtraVector);
    return false;
}

// Steps

void Character::Accelerate() {
    // The floor of 0 lets a negative m_Acceleration brake to a stop but not reverse.
    m_Speed = std::max(std::min(m_Speed + Time::Delta() * m_Acceleration, m_MaxSpeed), 0.0f);
}

// Changes m_Direction and m_Speed as well as returning the step, so a second call in one frame
// would accelerate twice. At speed 5 a frame of 0.02 s allows 0.1: with 0.04 left the whole way is
// returned and the character lands exactly on the target.
Vec3 Character::moveToTarget(Vec3 target) {
    const Vec3 way = target - Position();
    m_Direction = Normalized(way);
    Accelerate();
    const float step = Time::Delta() * m_Speed;
    return step < Length(way) ? m_Direction * step : way;
}

bool Character::StepTowards(Vec3 target) {
    Self().Translate(moveToTarget(target));
    return Near(Position(), target);
}

void Character::SetFacingTo(Vec3 direction) {
    Self().SetLocalRotation(-Utilss::AngleBetweenVectors(kUp, direction));
}

// Headings grow clockwise and rotations the other way, hence both minus signs. With a rotation of
// -60 and a target of 90, 30 degrees are missing; 360 degrees a second over 0.02 s allows 7.2, so
// the result is -7.2.
float Character::rotateToTarget(float targetAngle) const {
    const float limit = std::abs(m_RotateSpeed) * Time::Delta();
    return -std::clamp(targetAngle - WrapAngle(-Self().LocalRotation()), -limit, limit);
}

// To a point, or after a target

void Character::MoveToTarget(Vec3 target) {
    m_MovingTargetPos = target;
    UpdateFacing();
}

void Character::OnStartMove() {
    m_Acceleration = 0;
    ResetSpeed();
}

void Character::OnMoving() {
    // The arrival is ignored: the character stays in the move state at its target, and a later
    // Msg_MoveToTarget sends it on.
    StepTowards(m_MovingTargetPos);
}

void Character::ChaseToTarget(ObjectArg /*target*/) {
    // The target is not stored here, so a kind that chases has to keep it in its own override.
    ChangeState(CharacterChasingState::Instance());
}

void Character::FollowTarget(ObjectArg target, Vec3 offset) {
    // The state changes before the target is stored, so code that runs on entry still sees the
    // previous target and offset.
    ChangeState(CharacterFollowState::Instance());
    m_FollowingTarget = target.Object();
    m_FollowingOffset = offset;
}

void Character::OnStartFollow() {
    ResetSpeed();
}

void Character::OnFollowingTarget() {
    if (!m_FollowingTarget) return;
    const Vec3 goal = m_FollowingTarget->Position() + m_FollowingOffset;
    if (!Near(Position(), goal)) m_MovingTargetPos = goal;
    m_Direction = Normalized(m_MovingTargetPos - Position());
    m_Speed += Time::Delta() * m_Acceleration * static_cast<float>(accelDirection);
    // Accelerate is not used because the floor here is m_BaseSpeed, not 0: a braking follower
    // never drops below its base speed.
    m_Speed = m_Speed < m_BaseSpeed ? m_BaseSpeed : std::min(m_Speed, m_MaxSpeed);
    SetPosition(MoveTowards(Position(), m_MovingTargetPos, Time::Delta() * m_Speed));
    accelDirection = Distance(Position(), m_MovingTargetPos) < kBrakingDistance ? -1 : 1;
}

void Character::OnFollowPlayerRunning() {
    Character::OnMeteoriteRunning();
    const float heading = Utilss::AngleBetweenVectors(AIController::GetPlayerPosition() - Position(), kDown);
    // Here m_RotateSpeed scales a fraction of the remaining angle, not degrees: a value of 2 over
    // 0.02 s closes 4 percent of it.
    Self().SetRotation(LerpAngle(Self().Rotation(), heading, m_RotateSpeed * Time::Delta()));
}

// Orbits and splines

void Character::MoveByOrbits(const std::vector<Ref<SceneObject>>& orbits, Callback done) {
    m_Orbits = orbits;
    m_DoneOrbitCallback = std::move(done);
    ChangeState(CharacterMoveByOrbits::Instance());
}

void Character::OnMovingByOrbits() {
    // A missing object at the front ends the whole flight, even if others come after it.
    if (m_Orbits.empty() || !m_Orbits.front()) {
        FinishOrbit();
        return;
    }
    const Vec3 target(Vec2(m_Orbits.front()->Position()), Position().z);
    // Moves the orbit object itself to the character's depth.
    m_Orbits.front()->SetPosition(target);
    m_MovingTargetPos = target;
    m_Direction = Normalized(target - Position());
    Accelerate();

    const float step = m_Speed * Time::Delta();
    const float overshoot = step - Distance(Position(), target);
    // Carries the rest of the step round the corner, so passing a point costs no speed. With a
    // step of 0.5 and 0.2 to go, the character ends 0.3 beyond the point, towards the next. The
    // last point has no successor, so MoveTowards stops on it and the next frame finishes the
    // flight.
    if (overshoot > 0 && m_Orbits.size() > 1 && m_Orbits[1]) {
        m_Direction = Normalized(m_Orbits[1]->Position() - target);
        SetPosition(target + m_Direction * overshoot);
        m_Orbits.erase(m_Orbits.begin());
    } else {
        SetPosition(MoveTowards(Position(), target, step));
        if (Near(Position(), target)) m_Orbits.erase(m_Orbits.begin());
    }
    UpdateFacing();
}

void Character::MoveBySplineOrbit(Ref<Path> spline, Callback done) {
    m_Spline = spline;
    m_DoneOrbitCallback = std::move(done);
    ChangeState(CharacterMoveBySplineOrbits::Instance());
}

void Character::MoveBySplineOrbit(Ref<BezierSpline> spline, Callback done) {
    m_SplineOrbit = spline;
    m_DoneOrbitCallback = std::move(done);
    ChangeState(CharacterMoveBySplineOrbits::Instance());
}

void Character::OnStartMoveBySplineOrbit() {
    m_CurrentMovedLength = 0;
    ResetSpeed();
}

void Character::OnMovingBySplineOrbit() {
    const float length = m_Spline ? m_Spline->Length() : 0;
    // A missing or zero-length spline finishes at once, which also keeps the division by length
    // below from dividing by 0.
    if (m_CurrentMovedLength >= length) {
        FinishOrbit();
        return;
    }
    Accelerate();
    m_CurrentMovedLength = std::min(m_CurrentMovedLength + Time::Delta() * m_Speed, length);
    m_MovingTargetPos = m_Spline->PointAt(m_CurrentMovedLength / length);
    m_Direction = Normalized(m_MovingTargetPos - Position());
    SetPosition(m_MovingTargetPos);

    const float heading = WrapAngle(-Utilss::AngleBetweenVectors(kUp, m_Direction));
    // The comparison is with the rotation last set, so small bends add up until they exceed one
    // degree and are then applied.
    if (std::abs(heading - Self().LocalRotation()) > 1) Self().SetLocalRotation(heading);
}

void Character::FinishOrbit() {
    // Waiting must begin before the callback runs; in the other order it would replace a movement
    // that the callback starts.
    ChangeState(CharacterWaitState::Instance());
    m_DoneOrbitCallback();
}

// The entrance, and the hover or patrol that follows

void Character::OnStartAppear() {
    IsHoldingFire = true;
    // The starting x is kept as an offset from the camera, so a character that starts at x 3 with
    // the camera at x 1 ends at x 4.
    m_AppearingOffsetPos = {Position().x, kEntranceHeight, 0};
}

void Character::OnAppearing() {
    // Worked out anew in each frame, because the camera may move during the entrance.
    m_MovingTargetPos = GameManager::CameraPosition() + Vec3(Vec2(m_AppearingOffsetPos), 0);
    if (!StepTowards(m_MovingTargetPos)) return;
    IsHoldingFire = false;
    ChangeState(IsMovePath ? CharacterMovePathState::Instance() : CharacterHoverState::Instance());
}

void Character::OnStartHover() {
    m_HoveringPosition = FindNewHoveringPosition();
}

Vec3 Character::FindNewHoveringPosition() {
    ResetSpeed();
    Vec3 candidate = m_HoveringPosition;
    // The candidate starts as the old position, so at least one draw is made. Draws less than 1
    // away are repeated, and after the last attempt the latest one is taken however near it is.
    for (int i = 0; i < kHoverAttempts && Distance(candidate, m_HoveringPosition) < kShortestHoverHop; ++i) {
        m_OffsetMovingHover = Random::Range(-m_Speed, m_Speed);
        m_HoverOffsetCameraY = Random::Range(kLowestHover, m_HoverOffsetY);
        candidate = {Random::Range(-m_HoverOffsetX, m_HoverOffsetX), Position().y, 0};
    }
    m_HoveringPosition = candidate;
    return candidate;
}

void Character::OnHovering() {
    if (IsFollowCamera) {
        const float height = std::min(std::max(m_HoverOffsetCameraY, m_HoverMinOffsetCameraY), m_HoverMaxOffsetCameraY);
        m_HoveringPosition.y = GameManager::CameraPosition().y + height;
    }
    m_HoveringPosition.z = Position().z;
    // A negative draw becomes 0 in the first frame, so only positive ones cause drift. It fades by
    // 1 a second: a draw of 3 is gone after three seconds.
    m_OffsetMovingHover = std::max(m_OffsetMovingHover - Time::Delta(), 0.0f);

    const float drift = Time::Delta() * m_OffsetMovingHover;
    const Vec3 step = moveToTarget(m_HoveringPosition) + Vec3(drift, drift, 0);
    Self().Translate(step);
    if (IsUsingFacingMoveInHover) SetFacingTo(step);
    if (Near(Position(), m_HoveringPosition)) m_HoveringPosition = FindNewHoveringPosition();
}

void Character::OnMovePathSetup(float yBegin, const std::vector<Vec3>& positions, bool follow) {
    _IsFollowPath = follow;
    PathPositions = positions;
    if (follow) {
        // Fixes the heights at set-up; a patrol instead adds the camera's height in each frame of
        // OnMovePathRunning.
        for (Vec3& position : PathPositions) position.y += GameManager::CameraPosition().y;
    }
    IsClosePath = !follow && Random::Range(0, 2) == 0;
    IndexInPath = follow ? 0 : Random::Range(0, static_cast<int>(PathPositions.size()));
    IsMoveBack = false;
    YBeginPath = yBegin;
    if (!PathPositions.empty()) TargetMove = PathPositions[IndexInPath];
    _SpeedCurrent = m_Speed;
    _MaxSpeedCurrent = m_MaxSpeed;
}

void Character::OnMovePathRunning() {
    if (PathPositions.empty()) return;
    if (!_IsFollowPath) TargetMove.y = GameManager::CameraPosition().y + PathPositions[IndexInPath].y;
    if (!StepTowards(TargetMove)) return;

    if (_IsFollowPath) {
        // Drawn around the speeds saved at set-up, not the current ones, so repeated draws cannot
        // wander off. A saved speed of 5 gives 4 to 7.
        m_Speed = Random::Range(_SpeedCurrent - 1, _SpeedCurrent + 2);
        m_MaxSpeed = Random::Range(_MaxSpeedCurrent, _MaxSpeedCurrent + 2);
    }
    AdvancePatrol();
    TargetMove = PathPositions[IndexInPath];
}

// Needs a path that is not empty, which OnMovePathRunning checks. A path flown once stays on its
// last point. Going back and forth over three points visits 0, 1, 2, 1, 0, 0, 1.
void Character::AdvancePatrol() {
    const int last = static_cast<int>(PathPositions.size()) - 1;
    if (_IsFollowPath) {
        IndexInPath = std::min(IndexInPath + 1, last);
    } else if (IsClosePath) {
        IndexInPath = IndexInPath == last ? 0 : IndexInPath + 1;
    } else if (IsMoveBack) {
        // The turn at the low end aims at point 0 a second time.
        IsMoveBack = IndexInPath > 0;
        IndexInPath = std::max(IndexInPath - 1, 0);
    } else {
        IsMoveBack = IndexInPath == last;
        IndexInPath = IsMoveBack ? std::max(last - 1, 0) : IndexInPath + 1;
    }
}

void Character::OnSetupHoziontalMove(float minX, float maxX, float minY, float maxY) {
    ChangeState(CharacterHorizontalState::Instance());
    m_HoziontalBox = {{minX, minY}, {maxX, maxY}};
    // Makes the next frame draw a corner at once instead of waiting for the old timer.
    _IsGetHoziontalMove = false;
}

void Character::OnHoziontalMoving() {
    if (!_IsGetHoziontalMove) {
        const int previous = _indexHoziontalPosition;
        while (_indexHoziontalPosition == previous) _indexHoziontalPosition = Random::Range(1, 5);
        // Corners 1 and 2 lie at the minimum x, 3 and 4 at the maximum; odd ones are at the
        // minimum y. So 3 is maximum x, minimum y.
        _TargetHoziontalMove = {_indexHoziontalPosition <= 2 ? m_HoziontalBox.min.x : m_HoziontalBox.max.x,
                                _indexHoziontalPosition % 2 == 1 ? m_HoziontalBox.min.y : m_HoziontalBox.max.y, 0};
        _TimeNextMove = Random::Range(2.0f, 3.0f);
    }
    _TimeNextMove -= Time::Delta();
    // The timer, not arrival, picks the next corner, so a slow character may turn away before
    // reaching one.
    _IsGetHoziontalMove = _TimeNextMove > 0;
    m_Speed += m_Acceleration * Time::Delta();
    SetPosition(
        MoveTowards(Position(), GameManager::CameraPosition() + _TargetHoziontalMove, m_Speed * 0.5f * Time::Delta()));
}

// Falling and turning

void Character::OnMeteoriteSetup(float angle, float scale) {
    Self().SetLocalScale({scale, scale, 1});
    // The angle also sets the course, since OnMeteoriteRunning flies along the character's own
    // downward axis; 0 falls straight down.
    Self().SetLocalRotation(angle);
}

void Character::OnMeteoriteRunning() {
    Accelerate();
    Self().Translate(-Self().Up() * m_Speed * Time::Delta());
}

void Character::RotateSameTime(float angle) {
    IsRotating = true;
    m_EndRotatingAngle = angle;
}

void Character::RotateTo(Vec3 direction, float timeLimit, Callback done) {
    // While a RotateSameTime turn is marked as running the request is dropped, and `done` is
    // neither kept nor called.
    if (IsRotating) return;
    m_RotateDoneCallback = std::move(done);
    m_TargetDirection = direction;
    m_LimitedRotatingTime = timeLimit;
    ChangeState(CharacterRotatingState::Instance());
}

void Character::OnRotating() {
    m_LimitedRotatingTime -= Time::Delta();
    Self().Rotate(rotateToTarget(Utilss::AngleBetweenVectors(kUp, m_TargetDirection)));
    // Time alone ends the turn. At 360 degrees a second a half turn takes 0.5 s, so with a limit
    // of 1 the heading is held for the rest; with a shorter limit the callback comes before the
    // turn is complete.
    if (m_LimitedRotatingTime <= 0) m_RotateDoneCallback();
}

}  // namespace q7
