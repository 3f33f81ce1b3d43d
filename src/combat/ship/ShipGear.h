/// The small components that sit on the ship's rig, wings, magnet and bomb.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class Animator;
class ParticleGroup;
class Skeleton;

/// The particles that gather in the last second before a special shot. It sits on the first child of a ship's rig.
class AbilityPowerStartEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { StopEffects(); }

    void PlayEffects();
    void StopEffects();

private:
    std::vector<Ref<ParticleGroup>> m_Effects;
};

/// Where main ship 4's two special shots leave.
class MainShip4GunBones : public Component {
public:
    void Describe(Fields& fields) override;
    Vec3 GetGunRightPos() const { return Gun_R->Position(); }
    Vec3 GetGunLeftPos() const { return Gun_L->Position(); }

private:
    Ref<SceneObject> Gun_R;
    Ref<SceneObject> Gun_L;
};

/// Marks main ship 5's rig.
class MainShip5GunBones : public Component {};

/// The wings that a ship spreads in super mode.
class WingController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSkin(std::string_view name);

private:
    std::vector<Ref<Skeleton>> m_WingParts;
};

/// Pulls gold and boosters to the ship.
class MagnetAura : public Component {
public:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
};

/// The screen bomb: a wave that wipes out enemy bullets and hits every enemy once. Its clips time it.
class SuperBoom : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;

    void Trigger();
    void Deactive();

private:
    Ref<Animator> m_Animator;
};

}  // namespace q7
