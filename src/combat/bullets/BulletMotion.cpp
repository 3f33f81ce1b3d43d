/*
 * Launches bullets and moves them in flight. A launch method stores its values and switches the
 * state machine to a motion state, which works through the matching start and running methods.
 * Straight, arc, homing and bouncing bullets steer by m_Direction and turn only their picture;
 * most others rotate the bullet itself and move along its up axis. Motions share fields such as
 * _timerun and m_RotateSpeed, the latter being degrees a second for arc and homing but a blend
 * factor for SteerTo, so a launch must leave them fit for its own motion.
 */
#include "combat/bullets/Bullet.h"
#include "combat/bullets/BulletStates.h"
#include "core/entities/AIController.h"
#include "core/entities/IngameEntityManager.h"
#include "core/framework/Utilss.h"
#include "engine/render/SpriteRenderer.h"

namespace q7 {
namespace {

// Degrees a second, so a full circle would take 18 seconds.
constexpr float kArcTurnSpeed = 20;
constexpr float kHomingRange = 16;
/// Blend factors a second.
constexpr float kGentleSteering = 3;
constexpr float kSharpSteering = 10;
// Seconds since the launch, not the length of the steering phase.
constexpr float kMixSteeringEnd = 2.2f;
constexpr float kBounceDistance = 8;
constexpr float kBounceTurnSpeed = 180;
constexpr float kBounceEndRadius = 0.3f;
constexpr float kMainShip4Range = 10;

/// The way a homing bullet leaves its gun: back and outwards from a wing, otherwise ahead.
Vec3 LaunchDirection(int side) {
    const bool fromWing = side == 1 || side == -1;
    const float x =
        fromWing ? static_cast<float>(side) * Random::Range(0.1f, 1.0f) : static_cast<float>(Random::Range(-1, 1));
    // At least 0.1, so the vector has a length to normalise even when x is 0.
    const float y = Random::Range(0.1f, 1.0f);
    return Normalized({x, fromWing ? -y : y, 0});
}

}  // namespace

// Steps that the motions share.

Vec3 Bullet::moveToTarget(Vec3 target) {
    // Besides returning the step, this turns m_Direction and accelerates, so a second call in a
    // frame would speed the bullet up twice. At speed 10 and a frame of 0.02 seconds the step is
    // 0.2, or 0.15 if the target is only that far away.
    const Vec3 way = target - Position();
    m_Direction = Normalized(way);
    Accelerate(m_MinSpeed);
    return m_Direction * std::min(Time::Delta() * m_Speed, Length(way));
}

float Bullet::rotateToTarget(float angle, float speed) const {
    // Rotation counts counter-clockwise, hence the minus: a clockwise 90 is a rotation of -90.
    return MoveTowardsAngle(Self().Rotation(), -angle, Time::Delta() * speed);
}

void Bullet::FlyTowards(Vec3 target) {
    const Vec3 before = m_Direction;
    Self().Translate(moveToTarget(target));
    if (!Near(before, m_Direction)) UpdateFacing();
}

void Bullet::Accelerate(float minSpeed) {
    const float speed = m_Speed + Time::Delta() * m_Accel;
    // The minimum is tested first and wins if it lies above the maximum. A bullet launched above
    // m_MaxSpeed drops to it in its first step.
    m_Speed = speed < minSpeed ? minSpeed : std::min(speed, m_MaxSpeed);
}

void Bullet::MoveAlongUp() {
    Self().Translate(Self().Up() * (m_Speed * Time::Delta()));
}

void Bullet::SteerTo(float rotation) {
    // Closes a share of the remaining angle: at 3 a second and a frame of 0.02 seconds that is 6
    // percent, or 5.4 of 90 degrees. The default m_RotateSpeed of 720 would give a factor of 14.4,
    // so launches that steer this way set their own.
    Self().SetRotation(LerpAngle(Self().Rotation(), rotation, Time::Delta() * m_RotateSpeed));
}

void Bullet::UpdateFacing() {
    // A spinning picture keeps its spin instead of showing the heading.
    if (m_Image && !IsRotate) m_Image->Self().SetLocalRotation(HeadingOf(m_Direction));
}

void Bullet::FindNewTarget() {
    // Overwrites the old target even when the search finds nothing, so callers must test or
    // restore it.
    m_ChasingTarget = IngameEntityManager::Instance()->GetRandomObjectInRanger(this, m_TargetType, kHomingRange);
}

// Straight

void Bullet::FireTowardTarget(Vec3 target) {
    m_Direction = Normalized(target - Position());
    UpdateFacing();
    m_StateMachine.ChangeState(BulletMoveFowardState::Instance());
}

void Bullet::OnMovingFoward() {
    const float dt = Time::Delta();
    if (IsUseTargetX) {
        Vec3 aim = Position() + m_Direction;
        // Compares the aim point, one unit ahead, not the bullet's own x. Each frame shifts that
        // point sideways by `dt`, and the bend adds up in m_Direction; once the point is within
        // `dt` of the goal, this is the last shift and the heading stays.
        IsUseTargetX = std::abs(m_TargetX - aim.x) > dt;
        aim.x += aim.x < m_TargetX ? dt : -dt;
        FlyTowards(aim);
        return;
    }
    // The aim point is one unit ahead, so no step is longer than that.
    Accelerate(m_MinSpeed);
    Self().Translate(m_Direction * std::min(dt * m_Speed, 1.0f));
}

// Arc

void Bullet::FireArcFoward(Vec3 firstDirection, int side) {
    m_Direction = firstDirection;
    m_ArcSide = side;
    UpdateFacing();
    m_StateMachine.ChangeState(BulletArcMoveState::Instance());
}

void Bullet::OnStartArcMove() {
    // Turns a random 0 or 1 into -1 or 1. The choice goes into m_Side, so m_ArcSide still holds
    // what was asked for.
    m_Side = m_ArcSide != 0 ? m_ArcSide : Random::Range(0, 2) * 2 - 1;
    m_RotateSpeed = kArcTurnSpeed;
}

void Bullet::OnArcMoving() {
    const float turn = m_RotateSpeed * Time::Delta();
    // The point lies two units ahead so that the step limit in moveToTarget does not slow the
    // bullet at ordinary speeds.
    FlyTowards(Position() + 2.0f * Utilss::RotateVector(m_Direction, m_Side == 1 ? turn : -turn));
}

// Homing

void Bullet::ChaseToTarget(Ref<IngameObject> target) {
    m_ChasingTarget = target;
    IsAffectByBorder = false;
    m_StateMachine.ChangeState(BulletChasingState::Instance());
}

void Bullet::OnStartChase() {
    m_Speed = m_BaseSpeed;
    // Without a given target the bullet first coasts in its launch direction for
    // m_StartChasingTime, 0.35 seconds by default. If nothing is in range it falls back to a dummy
    // target, which OnChasing swaps for a real one later.
    if (!m_ChasingTarget) {
        FindNewTarget();
        m_Direction = LaunchDirection(m_Side);
        if (!m_ChasingTarget) {
            m_ChasingTarget = IngameEntityManager::Instance()->GetNearestObject(this, IngameType::DUMMY_TARGET);
        }
        m_CurrentChasingTime = m_StartChasingTime;
    } else if (Near(m_Direction, kZero)) {
        // A bullet that has never flown has no direction to keep, and would hang in the air.
        m_Direction = Normalized(m_ChasingTarget->Position() - Position());
    }
    UpdateFacing();
}

void Bullet::OnChasing() {
    const float dt = Time::Delta();
    Vec3 direction = m_Direction;
    if (m_CurrentChasingTime > 0) {
        m_CurrentChasingTime -= dt;
    } else if (const Ref<IngameObject> target = m_ChasingTarget) {
        if (!target->Self().IsActive() || target->IsDead()) {
            // If nobody is in range the target becomes null, and the bullet flies straight from
            // then on, as nothing here searches again.
            FindNewTarget();
        } else {
            // A dummy is only a stopgap, so each frame looks for a real target; the next line puts
            // the dummy back if the search came up empty.
            if (target->m_IngameType == IngameType::DUMMY_TARGET) FindNewTarget();
            if (!m_ChasingTarget) m_ChasingTarget = target;
            const float angle = Utilss::AngleBetweenVectors(direction, m_ChasingTarget->Position() - Position());
            const float turn = std::min(dt * m_RotateSpeed, angle);
            // The size of the angle picks the side: with a limit of 14.4 degrees a frame, an angle
            // of 40 turns the heading by 14.4 and one of 270 by -14.4.
            direction = Utilss::RotateVector(direction, angle < 180 ? turn : -turn);
        }
    }
    FlyTowards(Position() + 2.0f * direction);
}

void Bullet::FireHalfChaseTarget(Ref<IngameObject> target, float turnSpeed) {
    m_ChasingTarget = target;
    m_HalfChasingTargetTime = 1;
    m_RotatingHalfChasingSpeed = turnSpeed;
    m_StateMachine.ChangeState(BulletHalfChaseState::Instance());
}

void Bullet::OnHalfChasing() {
    constexpr float kCloseEnough = 2;
    if (m_ChaseState == 0 && m_ChasingTarget) {
        m_HalfChasingTargetTime -= Time::Delta();
        const Vec3 offset = m_ChasingTarget->Position() - Position();
        // Both angles clockwise from up, in [0, 360), and compared as they stand: a heading just left of straight up
        // is not yet aimed at a target just right of it, and the bullet turns on across.
        const float wanted = WrapAngle(std::atan2(offset.x, offset.y) * kRadToDeg);
        Self().SetRotation(rotateToTarget(wanted, m_RotatingHalfChasingSpeed));
        const float heading = WrapAngle(-Self().Rotation());
        // State 1 is final for this flight: once aimed within 2 degrees, or after the second is
        // up, the bullet no longer turns.
        if (std::abs(heading - wanted) < kCloseEnough || m_HalfChasingTargetTime <= 0) m_ChaseState = 1;
    }
    Self().Translate(moveToTarget(Position() + Self().Up()));
}

// Mixed

void Bullet::FireMix(Ref<SceneObject> target) {
    _targetMix = target;
    m_RotateSpeed = kGentleSteering;
    IsAffectByBorder = false;
    _angleZ = static_cast<float>(Random::Range(-3, 3));
    m_StateMachine.ChangeState(BulletMixState::Instance());
}

void Bullet::OnStartFireMix() {
    _timeRunNormal = Random::Range(0.2f, 0.3f);
    _timeRunCircle = Random::Range(0.5f, 1.0f);
    _timerun = 0;
}

// Runs through four phases by _timerun: straight ahead for 0.2 to 0.3 seconds, a swing towards
// _angleZ until 0.5 to 1 second, steering at the target until 2.2 seconds, then straight on. Speed
// stays constant while it steers at the target and accelerates in the other phases.
void Bullet::OnFireMixing() {
    _timerun += Time::Delta();
    if (_timerun > _timeRunCircle && _timerun <= kMixSteeringEnd) {
        MoveAlongUp();
        if (_targetMix) SteerTo(HeadingOf(_targetMix->Position() - Position()));
        return;
    }
    if (_timerun > _timeRunNormal && _timerun <= _timeRunCircle) SteerTo(_angleZ);
    Accelerate(0);
    MoveAlongUp();
}

// Bouncing

void Bullet::FireBouncingType(Vec3 target, Vec3 center, float range) {
    m_CenterPoint = center;
    m_Direction = Normalized(target - Position());
    m_FarthesPoint = Position() + kBounceDistance * m_Direction;
    m_StartPoint = Position() + range * m_Direction;
    // The arm from the centre to m_StartPoint, where the way back ends, so the spiral begins there
    // without a jump.
    m_RangeVector = m_StartPoint - center;
    UpdateFacing();
    m_StateMachine.ChangeState(BulletBouncingType::Instance());
}

void Bullet::OnStartBouncingType() {
    m_StateIndex = 0;
    m_Speed = m_BaseSpeed;
}

bool Bullet::FlyTo(Vec3 point) {
    const float distance = Distance(Position(), point);
    FlyTowards(point);
    // The distance dates from before the step, but m_Speed is read after it, because FlyTowards
    // accelerates first; both sides therefore describe the same step.
    if (distance > Time::Delta() * m_Speed) return false;
    // Far up a level, rounding alone would keep it from ever arriving.
    SetPosition(point);
    return true;
}

void Bullet::OnDoingBouncingType() {
    // The stages are separate tests, so a bullet that reaches the far point already starts back in
    // the same frame, at its base speed again.
    if (m_StateIndex == 0 && FlyTo(m_FarthesPoint)) {
        m_StateIndex = 1;
        m_Speed = m_BaseSpeed;
    }
    if (m_StateIndex == 1 && FlyTo(m_StartPoint)) m_StateIndex = 2;
    if (m_StateIndex != 2) return;
    m_RangeVector = Rotated(m_RangeVector, kBounceTurnSpeed * Time::Delta());
    SetPosition(m_CenterPoint + m_RangeVector);
    // Shrinks the radius by a share of itself, so it nears zero without reaching it and needs the
    // end radius below. From 3 units down to 0.3 takes about 2.3 seconds, a little over one turn.
    m_RangeVector -= m_RangeVector * Time::Delta();
    if (Length(m_RangeVector) <= kBounceEndRadius) Destroy();
}

// Wave

void Bullet::ShotWave(float angle, float waveSpeed, float waveSize) {
    // OnWaveStart reads this angle, so it is stored before the state changes.
    _angleZ = angle;
    _waveSpeed = waveSpeed;
    _waveRangeSize = waveSize;
    m_StateMachine.ChangeState(BulletWaveState::Instance());
}

void Bullet::OnWaveStart() {
    _selfFrameCnt = 0;
    Self().SetRotation(_angleZ);
}

// Swings the rotation by half of _waveRangeSize to either side of _angleZ: a size of 40 gives 20
// degrees each way. The phase counts frames, not seconds, and at a wave speed of 10 one swing
// takes about 63 frames.
void Bullet::OnWaveRunning() {
    _angleZ += Time::Delta() * m_AccelTurn;
    if (_waveSpeed > 0 && _waveRangeSize > 0) {
        Self().SetRotation(_angleZ + _waveRangeSize * 0.5f * std::sin(_waveSpeed * _selfFrameCnt / 100));
    }
    // Not clamped as in Accelerate, so the speed limits do not apply to a wave.
    m_Speed += Time::Delta() * m_Accel;
    ++_selfFrameCnt;
    MoveAlongUp();
}

// Turning

void Bullet::OnMoveRotate(Vec3 start, Vec3 change) {
    m_StateMachine.ChangeState(BulletMoveRotateState::Instance());
    m_RotateSpeed = kGentleSteering;
    Self().SetLocalRotation(HeadingOf(start));
    // A direction, not a point: `start` (0, 1) with `change` (1, -1) sets out upwards and bends to
    // the right.
    _DirectMoveEnd = dir = start + change;
}

void Bullet::SetFollowMoveRotate(float from, float until) {
    _TimeFollowStart = from;
    _TimeFollowEnd = until;
    _isFollow = true;
    // The follow times therefore count from this call.
    _timerun = 0;
}

void Bullet::OnMoveRotateRunning() {
    _timerun += Time::Delta();
    Accelerate(m_MinSpeed);
    const bool isFollowing = _isFollow && _timerun >= _TimeFollowStart;
    // After _TimeFollowEnd `dir` is no longer refreshed, so the bullet goes on bending to the last
    // direction of the player, not back to _DirectMoveEnd.
    if (isFollowing && _timerun <= _TimeFollowEnd) dir = AIController::GetPlayerPosition() - Position();
    MoveAlongUp();
    SteerTo(HeadingOf(isFollowing ? dir : _DirectMoveEnd));
}

// Path

void Bullet::OnBulletMovePathSetup(BulletPath points) {
    // Without points the bullet keeps its present motion, so the running method can index the path
    // untested.
    if (!points || points->empty()) return;
    _TargetPositions = std::move(points);
    IndexInPath = 0;
    m_StateMachine.ChangeState(BulletMoveByPath::Instance());
}

void Bullet::OnBulletMovePathRunning() {
    // The index stops at the last point, and the bullet then stays there.
    if (FlyTo((*_TargetPositions)[IndexInPath]) && IndexInPath + 1 < _TargetPositions->size()) ++IndexInPath;
}

// Paint

void Bullet::OnPaintSetup(float angle) {
    Self().SetRotation(angle);
    m_StateMachine.ChangeState(BulletPaintState::Instance());
}

void Bullet::OnPaintRunning() {
    _timerun += Time::Delta();
    Accelerate(m_MinSpeed);
    MoveAlongUp();
}

// Main ship 4: straight for a moment, then after the weakest enemy near by.

void Bullet::OnBulletMainShip4Setup(float angle) {
    m_StateMachine.ChangeState(BulletMainShip4State::Instance());
    Self().SetLocalRotation(angle);
    _timerun = 0;
    _timeBeforeFollow = Random::Range(0.25f, 0.4f);
    _isFollow = false;
    m_RotateSpeed = kSharpSteering;
    _TargetBulletMS4 = nullptr;
}

void Bullet::OnBulletMainShip4Running() {
    _timerun += Time::Delta();
    Accelerate(m_MinSpeed);
    if (!_TargetBulletMS4) {
        MoveAlongUp();
        // _isFollow marks the search as done. It happens once, so a bullet that found nobody, or
        // whose target died, flies straight on.
        if (_isFollow || _timerun <= _timeBeforeFollow) return;
        _timerun = 0;
        _isFollow = true;
        _TargetBulletMS4 =
            IngameEntityManager::Instance()->GetRandomWeakestObjectInRanger(this, IngameType::ENEMY, kMainShip4Range);
    } else if (_TargetBulletMS4->IsDead()) {
        _TargetBulletMS4 = nullptr;
    } else {
        dir = _TargetBulletMS4->Position() - Position();
        MoveAlongUp();
        SteerTo(HeadingOf(dir));
    }
}

// Main ship 5: straight, growing to full size.

void Bullet::OnBulletMainShip5Setup(float angle) {
    m_StateMachine.ChangeState(BulletMainShip5State::Instance());
    if (angle == 0) {
        // The count belongs to one flight, so a reused bullet starts it afresh.
        countRs = 0;
        IsBulletMainShip5 = true;
    }
    Self().SetLocalRotation(angle);
}

void Bullet::OnBulletMainShip5Running() {
    OnPaintRunning();
    if (Self().LocalScale().x >= 1) return;
    // Grows by 1 a second, so a scale of 0.4 takes 0.6 seconds to fill; the cap lands on exactly
    // 1, which ends the growth.
    const float scale = std::min(Self().LocalScale().x + Time::Delta(), 1.0f);
    Self().SetLocalScale({scale, scale, 1});
}

}  // namespace q7
