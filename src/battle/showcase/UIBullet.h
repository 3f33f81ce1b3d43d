/*
 * Declares a bullet whose behaviour is put together from its own private methods, which the state
 * aliases bind as enter and update hooks. The frame hook merely drives the state machine, so a new
 * kind of flight needs a new state and a method that switches to it.
 */
#pragma once

#include "core/framework/StateMachine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class SpriteRenderer;

/// A harmless bullet of the loadout popup's preview.
class UIBullet : public Component {
public:
    static constexpr std::string_view kPool = "UIBullet";
    /// Main ship 5's.
    static constexpr std::string_view kSlashPool = "UIBullet12";

    UIBullet();
    void Describe(Fields& fields) override;
    void OnFrame() override { m_StateMachine.Update(); }
    void OnContactEnter(Collider& other) override;

    /// Without a sprite it keeps the one it has.
    void InitBullet(float speed, float maxSpeed, float minSpeed, float acceleration, const Sprite& sprite, bool trail);
    void FireTowardTarget(Vec3 target);
    /// Bends towards the top of the view after a moment.
    void FireMainShip4(Vec3 target);
    void SetBullet12Color(int level);
    // Holds one callback at a time. Setting another replaces it, so a reused bullet reports to the
    // ship that loaded it last.
    void SetDestroyCallback(Callback destroyed) { m_DestroyCallback = std::move(destroyed); }
    void Destroy();

private:
    void Age();
    // Enter hook of both movement states: a flight starts from the base speed, whatever speed was
    // reached before.
    void Launch() { m_Speed = m_BaseSpeed; }
    void MoveForward();
    void MoveAndBend();
    void AimAt(Vec3 target);

    using UIBulletWaitingState = HookState<UIBullet, nullptr, nullptr>;
    using UIBulletGlobalState = HookState<UIBullet, nullptr, &UIBullet::Age>;
    using UIBulletMoveFowardState = HookState<UIBullet, &UIBullet::Launch, &UIBullet::MoveForward>;
    using UIBulletMoveMainShip4State = HookState<UIBullet, &UIBullet::Launch, &UIBullet::MoveAndBend>;

    Ref<SpriteRenderer> m_Image;
    Ref<SceneObject> m_Trail;
    // Only m_Speed changes in flight. m_MinSpeed must not exceed m_MaxSpeed, because std::clamp is
    // undefined for reversed limits.
    float m_Speed = 0, m_BaseSpeed = 0, m_MaxSpeed = 0, m_MinSpeed = 0, m_Accel = 0;
    Vec3 m_Direction = kUp;
    // Seconds since InitBullet. Age ends the bullet by it, and MoveAndBend reads it to know when
    // to turn.
    float m_LifeTime = 0;
    StateMachine<UIBullet> m_StateMachine{*this};
    Callback m_DestroyCallback;
};

}  // namespace q7
