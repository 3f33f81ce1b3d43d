/// Small visual components that any template may carry.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class LineRenderer;
class TiledRenderer;

/// Spins its object. A turn about x or y shows as a flat sprite's would: it narrows and flips.
class RotateBullet : public Component {
public:
    enum class spaceEnum { Local, World };

    void Describe(Fields& fields) override;
    void OnCreate() override { m_RestScale = Self().LocalScale(); }
    void OnFrame() override;

private:
    Vec3 rotateVector = kUp;
    spaceEnum rotateSpace = spaceEnum::Local;
    float m_RotateSpeed = 1000;
    Vec2 m_Tilt{0};
    Vec3 m_RestScale = kOne;
};

/// A short-lived impact with a flash of light. It is destroyed, not pooled.
class MetalImpactScript : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Routine Flash();

    float despawnTime = 0;
    float lightDuration = 0;
    Ref<SceneObject> lightObject;
};

/// Scrolls the texture of the TiledRenderer beside it.
class UVflow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float speedFlowU = 0;
    float speedFlowV = 0;
    Ref<TiledRenderer> rend;
};

/// A developer's probe: draws a line to the collider under the finger.
class RayGun : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<LineRenderer> line;
};

}  // namespace q7
