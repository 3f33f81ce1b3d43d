/*
 * Flies a pooled preview bullet by means of a state machine. InitBullet prepares it, one of the
 * two Fire methods aims it and switches to a movement state, and Destroy returns it to waiting and
 * to the pool. Ageing sits in the global state, apart from the movement states, so both kinds of
 * flight share one lifetime.
 */
#include "battle/showcase/UIBullet.h"

#include "combat/bullets/Bullet12ColorController.h"
#include "core/framework/SimplePool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kLifeSeconds = 3;
constexpr float kBendAfterSeconds = 0.25f;

}  // namespace

UIBullet::UIBullet() {
    m_StateMachine.SetCurrentState(UIBulletWaitingState::Instance());
    m_StateMachine.SetGlobalState(UIBulletGlobalState::Instance());
}

void UIBullet::Describe(Fields& fields) {
    fields("m_Image", m_Image);
    fields("m_Trail", m_Trail);
}

void UIBullet::OnContactEnter(Collider& other) {
    if (other.HasTag("BorderWall")) Destroy();
}

void UIBullet::InitBullet(float speed, float maxSpeed, float minSpeed, float acceleration, const Sprite& sprite,
                          bool trail) {
    m_Speed = m_BaseSpeed = speed;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Accel = acceleration;
    // A bullet from the pool still carries the age of its last flight, which would cut the new one
    // short.
    m_LifeTime = 0;
    if (sprite && m_Image) m_Image->sprite = sprite;
    if (m_Trail) m_Trail->SetActive(trail);
}

void UIBullet::FireTowardTarget(Vec3 target) {
    AimAt(target);
    m_StateMachine.ChangeState(UIBulletMoveFowardState::Instance());
}

void UIBullet::FireMainShip4(Vec3 target) {
    AimAt(target);
    m_StateMachine.ChangeState(UIBulletMoveMainShip4State::Instance());
}

void UIBullet::SetBullet12Color(int level) {
    if (const auto colors = Self().GetComponentInChildren<Bullet12ColorController>()) colors->SetBulletLevel(level);
}

void UIBullet::Destroy() {
    // The owner hears of it before the bullet goes back to the pool; UIShip uses the call to take
    // it off its list.
    m_DestroyCallback();
    m_StateMachine.ChangeState(UIBulletWaitingState::Instance());
    SimplePool::Despawn(this);
}

void UIBullet::Age() {
    m_LifeTime += Time::Delta();
    if (m_LifeTime >= kLifeSeconds) Destroy();
}

void UIBullet::MoveForward() {
    // The limits win over the acceleration: with both at 10, an acceleration of 30 leaves the
    // speed at 10.
    m_Speed = std::clamp(m_Speed + m_Accel * Time::Delta(), m_MinSpeed, m_MaxSpeed);
    Self().Translate(m_Direction * (m_Speed * Time::Delta()));
}

void UIBullet::MoveAndBend() {
    MoveForward();
    // For the first quarter of a second the bullet keeps its fan direction, then it is aimed anew
    // each frame. Using its own z as the target's keeps the direction flat.
    if (m_LifeTime > kBendAfterSeconds) AimAt({Camera::Center() + Vec2(0, kViewSize.y / 2), Position().z});
}

void UIBullet::AimAt(Vec3 target) {
    // Only the direction counts, not the distance: targets one and ten units above give the same
    // heading.
    m_Direction = Normalized(target - Position());
    Self().SetRotation(HeadingOf(m_Direction));
}

}  // namespace q7
