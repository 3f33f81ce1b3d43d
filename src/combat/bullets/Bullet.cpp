/*
 * Carries a bullet through one flight, out of its pool and back. Take brings it into the scene,
 * InitBullet sets it up, and ApplyLooks and the setters adjust it; OnFrame then drives its state
 * machine while contacts and two clocks decide its end. Hits and clocks meet in End, which runs
 * the callback, the explosion and the end effect, and Destroy resets the bullet and returns it.
 * m_HasEnded marks a flight that is over: Destroy sets it, InitBullet clears it, and
 * OnContactEnter, End and Destroy check it.
 */
#include "combat/bullets/Bullet.h"

#include <array>
#include <typeinfo>

#include "combat/bullets/Bullet12ColorController.h"
#include "combat/bullets/BulletInfo.h"
#include "combat/bullets/BulletStates.h"
#include "combat/effects/AoeExplosion.h"
#include "combat/effects/Effect.h"
#include "core/assets/SpriteManager.h"
#include "core/entities/Character.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr float kLifeTime = 6;
/// How long a bullet flies on after it has left the play area.
constexpr float kTimeBeyondWalls = 1;
constexpr float kSpinSpeed = 360;
constexpr float kGrowSpeed = 5;
/// Enemies above this share of the view's height cannot be shot yet.
constexpr float kHighestHit = 0.95f;

/// Percent of its damage that a piercing bullet deals at its first, second and third hit.
using PierceShares = std::array<int, 3>;
constexpr PierceShares kLivingShares{100, 50, 25};
// For a target that is already dead, or that takes damage without being an IngameObject.
constexpr PierceShares kOtherShares{75, 35, 15};
/// Hits closer together than this count as one.
constexpr float kPierceDelay = 0.05f;

}  // namespace

// Returns null if the pool yields nothing. A reused bullet still has m_HasEnded set from its last
// flight, so it ignores new contacts and cannot be destroyed until InitBullet has run.
Ref<Bullet> Bullet::Take(const std::string& pool, Vec3 position) {
    const Ref<Bullet> bullet = SpriteManager::Instance()->SpawnPool<Bullet>(pool);
    if (!bullet) return nullptr;
    bullet->SetPosition(position);
    bullet->RegisterInScene();
    return bullet;
}

void Bullet::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_Damage", m_Damage);
    fields("m_Image", m_Image);
    fields("m_Collider", m_Collider);
    fields("m_ParticleSystem", m_ParticleSystem);
    fields("IsClearBullet", IsClearBullet);
    fields("IsDestroyImmediateByWall", IsDestroyImmediateByWall);
    fields("IsAffectByBorder", IsAffectByBorder);
    fields("IsPanting", IsPanting);
    // OnContactEnter sends this message by name, so the two strings have to stay the same.
    fields.Method("DestroyByClearBullet", this, &Bullet::DestroyByClearBullet);
}

void Bullet::OnCreate() {
    Init();
    m_IngameType = IngameType::BULLET;
    // Keeps the flags as they stand at creation, so that Reset can put them back after a change
    // made for one flight.
    m_TemplateFlags = {IsClearBullet, IsDestroyImmediateByWall, IsAffectByBorder};
    m_StateMachine.SetCurrentState(BulletWaitingState::Instance());
    m_StateMachine.SetGlobalState(BulletGlobalState::Instance());
}

// Wipes what the last flight left behind, including the buff, impact callback, area damage, end
// effect and size, so anything special about this flight is set after it. The base speeds are kept
// apart from the working ones for Reset to restore.
void Bullet::InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                        IngameType targetType, const std::string& spriteName, int side, int criticalChance) {
    m_HasEnded = false;
    m_Damage = damage;
    m_Speed = m_BaseSpeed = speed;
    m_MaxSpeed = m_BaseMaxSpeed = maxSpeed;
    m_MinSpeed = m_BaseMinSpeed = minSpeed;
    m_Accel = accel;
    m_BulletType = type;
    m_TargetType = targetType;
    m_Side = side;
    m_CriticalChance = criticalChance;
    m_RotateSpeed = 240;
    m_TargetX = 0;
    IsUseTargetX = false;
    m_LifeTime = m_LifeTime2 = 0;
    m_MaxLifeTime2 = kLifeTime;

    m_BuffInfo = nullptr;
    m_ImpactCallback = nullptr;
    SetAoeDamage(0);
    m_EndEffectName = "None";
    m_ExplosionColor = BulletExplosionColor::NORMAL;

    IsScaling = true;
    if (m_Image) m_Image->Self().SetLocalRotation(0);
    SetSprite(spriteName);
    SetSortingOrder("Bullet");
    SetSize(1);
}

void Bullet::ApplyLooks(const BulletInfo& info) {
    ApplyEffect(info.buffInfo);
    SetRotate(info.isRotate);
    SetEndEffect(info.endEffectName);
    SetExplosionColor(info.explosionColor);
    SetGlowParticleColor(info.glowColor);
    SetBulletShape(info.bulletShape);
}

// The flag tells a target at 0, which is a valid position, from no target at all.
void Bullet::SetTargetX(float x) {
    m_TargetX = x;
    IsUseTargetX = true;
}

void Bullet::SetSize(float size) {
    m_Size = size;
    if (m_Image) m_Image->Self().SetLocalScale(Vec3(size));
}

void Bullet::SetColliderSize(float size) {
    if (m_Collider) m_Collider->Self().SetLocalScale(Vec3(size));
}

void Bullet::SetSortingOrder(std::string_view layer) {
    if (m_Image) m_Image->Self().SetSortingLayer(layer);
}

// The name is recorded even when no sprite is found for it; the image then keeps the one it had.
void Bullet::SetSprite(const std::string& name) {
    m_SpriteName = name;
    if (!m_Image || m_Image->sprite.Name() == name) return;
    if (Sprite sprite = SpriteManager::Instance()->GetBulletSpriteByName(name)) m_Image->sprite = std::move(sprite);
}

void Bullet::SetGlowParticleColor(Color color) {
    if (m_ParticleSystem) m_ParticleSystem->color = color;
}

// A percentage of m_Damage; 0 turns the explosion off.
void Bullet::SetAoeDamage(float percentage) {
    m_AoeDamage = percentage;
    IsAoeExplode = percentage != 0;
}

// The controller is looked up on first use and kept. A bullet without one ignores the call.
void Bullet::SetBullet12Color(int level) {
    if (!m_Bullet12ColorController) m_Bullet12ColorController = GetComponent<Bullet12ColorController>();
    if (m_Bullet12ColorController) m_Bullet12ColorController->SetBulletLevel(level);
}

void Bullet::OnFrame() {
    m_StateMachine.Update();
    if (!IsFollowCamera) return;
    if (const Ref<CameraController>& camera = GameManager::Instance()->m_CameraController) {
        Self().Translate(camera->GetMovement());
    }
}

void Bullet::OnRunning() {
    const float dt = Time::Delta();
    if (m_Image) AnimateImage(dt);
    // This clock stops at its limit, so it calls Execute once and not on every later frame.
    // Bullets that outlive Execute are left to the second clock, whose Execute2 spends any bullet.
    if (m_LifeTime < kLifeTime) {
        m_LifeTime += dt;
        if (m_LifeTime >= kLifeTime) Execute();
    }
    m_LifeTime2 += dt;
    if (m_LifeTime2 > m_MaxLifeTime2) Execute2();
}

void Bullet::AnimateImage(float dt) {
    SceneObject& image = m_Image->Self();
    if (IsRotate) image.Rotate(kSpinSpeed * dt);
    if (IsScaling) {
        // The clamp lands exactly on m_Size, which ends the growth and lets the pulse begin: with
        // m_Size at 1, 0.95 plus 0.1 gives 1.
        const float scale = std::min(image.LocalScale().x + kGrowSpeed * dt, m_Size);
        image.SetLocalScale(Vec3(scale));
        IsScaling = scale < m_Size;
    } else if (IsPanting) {
        image.SetLocalScale(Vec3(m_Size * kPulse.Now()));
    }
}

void Bullet::OnContactEnter(Collider& other) {
    // A bullet that has ended is already back in its pool, and a further contact must not hurt
    // anything.
    if (m_HasEnded) return;
    if (other.HasTag("TopBorderWall")) {
        if (IsAffectByBorder && IsDestroyImmediateByWall) Destroy();
    } else if (other.HasTag("Bullet")) {
        // The other bullet decides for itself, in DestroyByClearBullet, whether it goes.
        if (IsClearBullet) other.Self().SendMessage("DestroyByClearBullet");
    } else if (m_TargetType == IngameType::ENEMY) {
        if ((other.HasTag("Enemy") || other.HasTag("BossBody")) && IsInsideCameraView()) HitEnemy(other.Self());
    } else if (m_TargetType == IngameType::MAIN_FIGHTER && other.HasTag("Player")) {
        HitPlayer(other.Self());
    }
}

void Bullet::OnContactExit(Collider& other) {
    if (!IsAffectByBorder || !(other.HasTag("TopBorderWall") || other.HasTag("BorderWall"))) return;
    // The clock is set to 6 - 1 = 5, which leaves one second until OnRunning calls Execute. A
    // bullet that leaves the wall towards the inside keeps its clock.
    if (!GameManager::Instance()->CheckInsideCamera(this)) m_LifeTime = kLifeTime - kTimeBeyondWalls;
}

bool Bullet::IsInsideCameraView() const {
    // It is the bullet's own position that is tested, so a contact at a height of 0.96 does not
    // count even if the enemy reaches further down.
    const Vec2 view = Camera::WorldToViewport(Position());
    return view.x > 0 && view.x < 1 && view.y > 0 && view.y < kHighestHit;
}

void Bullet::HitEnemy(SceneObject& other) {
    const Ref<IngameObject> entity = other.GetComponent<IngameObject>();
    const bool alive = entity && !entity->IsDead();
    // A dead entity still receives the hit and can use up the bullet; being dead only rules out
    // the buff and the impact callback.
    const Ref<ITakenDamage> receiver = entity ? Ref<ITakenDamage>(entity) : other.GetComponent<ITakenDamage>();
    if (!receiver) return;
    if (alive) ApplyEffectOnShoot(*entity);

    int damage = m_Damage;
    if (IsBulletMainShip5) {
        const PierceShares& shares = alive ? kLivingShares : kOtherShares;
        // With m_Damage at 40, a living target takes 40, 20 or 10 as countRs goes from 0 to 2, and
        // others take 30, 14 or 6. From 3 on the hit deals 0.
        damage = countRs < static_cast<int>(shares.size()) ? m_Damage * shares[countRs] / 100 : 0;
        CallAfter(kPierceDelay, {this, &Bullet::ResetDamageBulletMainShip5});
    }
    receiver->OnHit(damage, Position());
    // The first test looks at the time before the hit and the second at the time after it, so a
    // killing hit does not run the callback.
    if (alive && !entity->IsDead()) m_ImpactCallback();
    Execute();
}

void Bullet::HitPlayer(SceneObject& other) {
    const Ref<IngameObject> ship = other.GetComponent<IngameObject>();
    if (!ship) return;
    ApplyEffectOnShoot(*ship);
    ship->OnHit(m_Damage, Position());
    Execute();
}

void Bullet::ApplyEffectOnShoot(IngameObject& target) {
    // Only a bare Character takes a bullet's buff; ships and enemies are immune.
    if (!m_BuffInfo || typeid(target) != typeid(Character)) return;
    const BuffTypeID type = m_BuffInfo->BuffType();
    if (type == BuffTypeID::TAKE_DAMAGE || type == BuffTypeID::SLOW_BULLET || type == BuffTypeID::EXHAUSTED) {
        // The typeid test has shown that the target is exactly a Character, which makes this cast
        // valid.
        static_cast<Character&>(target).AddBuff(*m_BuffInfo);
    }
}

// Clearing and piercing bullets fly on after a hit, though the callback and the end effect still
// run each time. Area damage overrides this, as Explode destroys the bullet in any case.
void Bullet::Execute() {
    End(!IsClearBullet && !IsBulletMainShip5);
}

void Bullet::Execute2() {
    End(true);
}

void Bullet::End(bool isSpent) {
    if (m_HasEnded) return;
    // Taken now because the bullet may be back in its pool by the time the end effect is placed.
    const Vec3 position = Position();
    // This has to come before Destroy, whose Reset clears the callback.
    m_ExecuteCallback(Self());
    if (IsAoeExplode) {
        Explode();
    } else if (isSpent) {
        Destroy();
    }
    if (m_EndEffectName.empty() || m_EndEffectName == "None") return;
    PutColoredEffect(m_EndEffectName, position, Catalogue().GetExplosionColor(m_ExplosionColor));
}

void Bullet::Explode() {
    const Vec3 position = Position();
    // The damage, percentage and target type are read after this, so Reset must leave them alone.
    // With m_Damage at 30 and m_AoeDamage at 50, the explosion gets 15.
    Destroy();
    if (const auto explosion = SpriteManager::Instance()->SpawnPool<AoeExplosion>("AoeExplosionEffect")) {
        explosion->Setup(static_cast<int>(m_AoeDamage * static_cast<float>(m_Damage) / 100), position, m_TargetType);
    }
}

void Bullet::Destroy() {
    if (m_HasEnded) return;
    // Set before the rest, so that a second call during or after the clean-up returns at once and
    // the bullet is not despawned twice.
    m_HasEnded = true;
    Reset();
    UnregisterInScene();
    SpriteManager::Instance()->DespawnPool(this);
}

// Spares other clearing bullets and any that are not aimed at the player's ship.
void Bullet::DestroyByClearBullet() {
    if (!IsClearBullet && m_TargetType == IngameType::MAIN_FIGHTER) Destroy();
}

void Bullet::Reset() {
    IngameObject::Reset();
    // A piercing hit may have left a delayed call pending, which would otherwise reach into the
    // bullet's next flight.
    CancelDelayedCalls();
    m_StateMachine.ChangeState(BulletWaitingState::Instance());
    Self().SetLocalScale(kOne);
    m_Size = 1;
    m_LifeTime = m_LifeTime2 = 0;
    m_Speed = m_BaseSpeed;
    m_MaxSpeed = m_BaseMaxSpeed;
    m_MinSpeed = m_BaseMinSpeed;
    m_ChasingTarget = _TargetBulletMS4 = nullptr;
    m_ExecuteCallback = nullptr;
    IsFollowCamera = _isFollow = IsBulletMainShip5 = false;
    IsClearBullet = m_TemplateFlags.clears;
    IsDestroyImmediateByWall = m_TemplateFlags.diesAtTopWall;
    IsAffectByBorder = m_TemplateFlags.affectedByBorder;
}

}  // namespace q7
