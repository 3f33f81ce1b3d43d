#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/bullets/BulletKinds.h"
#include "combat/effects/Pulse.h"
#include "core/entities/IngameObject.h"
#include "core/framework/StateMachine.h"

namespace q7 {

class BuffInfo;
class Bullet12ColorController;
class ParticleSystem;
class SpriteRenderer;
struct BulletInfo;

/// Told where a bullet hit or ran out.
using OnBrokenDelegate = Delegate<Ref<SceneObject>>;
/// The points of a route, shared by the bullets that fly it.
using BulletPath = std::shared_ptr<const std::vector<Vec3>>;

/// The one projectile of the game, for every side. A pattern takes it from its pool, configures it and calls exactly
/// one of the launch methods, which picks its motion.
class Bullet : public IngameObject {
public:
    /// A bullet from the named pool, placed and registered; none if there is no such pool.
    static Ref<Bullet> Take(const std::string& pool, Vec3 position);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void Reset() override;

    virtual void InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                            IngameType targetType, const std::string& spriteName, int side, int criticalChance);
    /// Takes the record's buff, spin, end effect, colours and shape.
    void ApplyLooks(const BulletInfo& info);
    virtual void SetBulletShape(BulletShape /*shape*/) {}
    /// The work of every frame, whatever the motion: spin, pulse and the life timers.
    virtual void OnRunning();

    // Launching: BulletMotion.cpp. An angle here is the bullet's own rotation, counter-clockwise.

    void FireTowardTarget(Vec3 target);
    /// Side 1 bends clockwise, -1 the other way, 0 at random.
    void FireArcFoward(Vec3 firstDirection, int side);
    /// Without a target it finds its own.
    void ChaseToTarget(Ref<IngameObject> target);
    /// Turns to the target for at most a second, then flies straight.
    void FireHalfChaseTarget(Ref<IngameObject> target, float turnSpeed);
    /// Flies out, swings upwards, then steers at the target for a while.
    void FireMix(Ref<SceneObject> target);
    /// Flies out and back, then spirals into `center`.
    void FireBouncingType(Vec3 target, Vec3 center, float range);
    void ShotWave(float angle, float waveSpeed, float waveSize);
    /// Sets out along `start` and bends towards `start + change`.
    void OnMoveRotate(Vec3 start, Vec3 change);
    /// Makes OnMoveRotate steer at the player between these seconds of flight.
    void SetFollowMoveRotate(float from, float until);
    void OnBulletMovePathSetup(BulletPath points);
    void OnPaintSetup(float angle);
    void OnBulletMainShip4Setup(float angle);
    /// At an angle of exactly 0 the bullet pierces.
    void OnBulletMainShip5Setup(float angle);

    // Ending.

    /// A hit, or the first life timer. Clearing and piercing bullets fly on.
    void Execute();
    /// The second life timer, which ends every bullet.
    void Execute2();
    void Explode();
    /// Back to the pool without any effect.
    void Destroy();
    /// Ends an enemy's bullet; others ignore it.
    void DestroyByClearBullet();

    void SetMaxSpeed(float speed) { m_MaxSpeed = speed; }
    void SetAffectByBorder(bool affected) { IsAffectByBorder = affected; }
    void SetMaxLifeTime2(float seconds) { m_MaxLifeTime2 = seconds; }
    void SetBulletInfo(std::shared_ptr<BulletInfo> info) { m_BulletInfo = std::move(info); }
    void SetSide(int side) { m_Side = side; }
    void SetEndEffect(std::string_view name) { m_EndEffectName = name; }
    void ApplyEffect(std::shared_ptr<BuffInfo> buff) { m_BuffInfo = std::move(buff); }
    void SetRotate(bool spins) { IsRotate = spins; }
    void SetShakeCamBullet(bool shakes) { IsShakeCam = shakes; }
    void SetExplosionColor(BulletExplosionColor color) { m_ExplosionColor = color; }
    void SetExecuteCallback(OnBrokenDelegate callback) { m_ExecuteCallback = std::move(callback); }
    void SetImpactCallback(Callback callback) { m_ImpactCallback = std::move(callback); }
    void FollowCamera(bool follows) { IsFollowCamera = follows; }
    /// A straight bullet drifts sideways until it reaches this x.
    void SetTargetX(float x);
    void SetSize(float size);
    void SetColliderSize(float size);
    void SetSortingOrder(std::string_view layer);
    /// An unknown name leaves the picture as it is.
    void SetSprite(const std::string& name);
    void UpdateImage(const std::string& name) { SetSprite(name); }
    void SetGlowParticleColor(Color color);
    void SetAoeDamage(float percentage);
    void SetBullet12Color(int level);
    StateMachine<Bullet>& GetFSM() { return m_StateMachine; }
    IngameType GetTargetType() const { return m_TargetType; }

    // What the motion states call.

    void OnStartMoveFoward() { m_Speed = m_BaseSpeed; }
    void OnMovingFoward();
    void OnStartArcMove();
    void OnArcMoving();
    void OnStartChase();
    void OnChasing();
    virtual void OnStartHalfChase() { m_ChaseState = 0; }
    virtual void OnHalfChasing();
    void OnStartFireMix();
    void OnFireMixing();
    void OnStartBouncingType();
    void OnDoingBouncingType();
    void OnWaveStart();
    void OnWaveRunning();
    void OnMoveRotateRunning();
    void OnBulletMovePathRunning();
    void OnPaintRunning();
    void OnBulletMainShip4Running();
    void OnBulletMainShip5Running();

private:
    // What every frame reads comes first: with thousands of bullets in flight a frame is mostly waiting for memory.
    static constexpr Pulse kPulse{.minScale = 1, .maxScale = 1.1f, .pantingSpeed = 30};
    StateMachine<Bullet> m_StateMachine{*this};
    float m_TargetX = 0;
    bool IsUseTargetX = false;
    bool m_HasEnded = false;

public:
    Ref<SpriteRenderer> m_Image;
    float m_Speed = 0;
    float m_MaxSpeed = 0;
    float m_MinSpeed = 0;
    float m_Accel = 0;
    Vec3 m_Direction{0};
    float m_Size = 1;
    float m_LifeTime = 0;
    float m_LifeTime2 = 0;
    float m_MaxLifeTime2 = 0;
    bool IsAffectByBorder = true;
    bool IsRotate = false;
    bool IsFollowCamera = false;
    bool IsScaling = true;
    bool IsPanting = true;

    float m_BaseSpeed = 0;
    float m_BaseMaxSpeed = 0;
    float m_BaseMinSpeed = 0;
    float m_AccelTurn = 0;
    /// Degrees a second, or a blend factor a second, by motion.
    float m_RotateSpeed = 720;
    float m_AoeDamage = 0;  ///< Percent of m_Damage.
    int m_Damage = 0;
    int m_CriticalChance = 0;
    BulletType m_BulletType = BulletType::STRAIGHT;
    IngameType m_TargetType = IngameType::ALLIANCE;
    int m_Side = 0;
    /// Destroys the enemy bullets that it touches.
    bool IsClearBullet = false;
    bool IsDestroyImmediateByWall = false;
    bool IsShakeCam = false;
    bool IsAoeExplode = false;
    bool IsBulletMainShip5 = false;
    bool _isFollow = false;
    float _TimeFollowStart = 0;
    float _TimeFollowEnd = 0;
    float _timerun = 0;
    Ref<Collider> m_Collider;
    std::shared_ptr<BulletInfo> m_BulletInfo;
    std::string m_SpriteName;
    std::string m_EndEffectName = "None";
    BulletExplosionColor m_ExplosionColor = BulletExplosionColor::NORMAL;

private:
    struct TemplateFlags {
        bool clears, diesAtTopWall, affectedByBorder;
    };

    void AnimateImage(float dt);
    bool IsInsideCameraView() const;
    void HitEnemy(SceneObject& other);
    void HitPlayer(SceneObject& other);
    void ApplyEffectOnShoot(IngameObject& target);
    void ResetDamageBulletMainShip5() { ++countRs; }
    void End(bool isSpent);

    /// This frame's step towards a point, never past it.
    Vec3 moveToTarget(Vec3 target);
    /// This frame's rotation on the way to a clockwise angle.
    float rotateToTarget(float angle, float speed) const;
    void FlyTowards(Vec3 target);
    /// True on arrival.
    bool FlyTo(Vec3 point);
    void Accelerate(float minSpeed);
    void MoveAlongUp();
    void SteerTo(float rotation);
    void UpdateFacing();
    void FindNewTarget();

    TemplateFlags m_TemplateFlags{};
    Ref<ParticleSystem> m_ParticleSystem;
    Ref<Bullet12ColorController> m_Bullet12ColorController;
    std::shared_ptr<BuffInfo> m_BuffInfo;
    OnBrokenDelegate m_ExecuteCallback;
    Callback m_ImpactCallback;
    int countRs = 0;  ///< Enemies pierced so far.

    // Straight and arc
    int m_ArcSide = 0;
    // Homing
    Ref<IngameObject> m_ChasingTarget;
    float m_StartChasingTime = 0.35f;
    float m_CurrentChasingTime = 0;
    int m_ChaseState = 0;
    float m_HalfChasingTargetTime = 1;
    float m_RotatingHalfChasingSpeed = 120;
    float _timeBeforeFollow = 0;
    Ref<IngameObject> _TargetBulletMS4;
    // Mixed
    float _timeRunCircle = 0;
    float _timeRunNormal = 0;
    Ref<SceneObject> _targetMix;
    float _angleZ = 0;
    // Bouncing
    Vec3 m_CenterPoint{0};
    Vec3 m_StartPoint{0};
    Vec3 m_FarthesPoint{0};
    Vec3 m_RangeVector{0};
    int m_StateIndex = 0;
    // Wave
    float _selfFrameCnt = 0;
    float _waveSpeed = 0;
    float _waveRangeSize = 0;
    // Turning
    Vec3 _DirectMoveEnd{0};
    Vec3 dir{0};
    // Path
    BulletPath _TargetPositions;
    size_t IndexInPath = 0;
};

}  // namespace q7
